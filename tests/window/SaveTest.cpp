// Save, Open and closing through the window: the menu items, the file dialogs, the save prompt
// and the boxes, on real files in a SAVEGAME folder of a temporary working directory.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "DeviceInFolder.h"
#include "WindowTestKit.h"

namespace tsifrel::test {
namespace {

// The ways out of the save prompt, and out of the save dialog after Да.
enum class BackOut { PromptEscape, PromptClosed, SaveDialogEscape, SaveDialogCancelled };

void Cancel(QDialog& dialog) {
  dialog.reject();
}

void PressEscape(QDialog& dialog) {
  QTest::keyClick(&dialog, Qt::Key_Escape);
}

// The box's close button, or the desktop closing the box.
void AskToClose(QDialog& dialog) {
  dialog.close();
}

// Notes the program-wide cursor each time the control is disabled.
class CursorWhenDisabled final : public QObject {
 public:
  explicit CursorWhenDisabled(QWidget* control) : Control_(control) {
    control->installEventFilter(this);
  }
  QList<Qt::CursorShape> Seen;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange && !Control_->isEnabled()) {
      const QCursor* cursor = QGuiApplication::overrideCursor();
      Seen << (cursor ? cursor->shape() : Qt::ArrowCursor);
    }
    return false;
  }

 private:
  QWidget* Control_;
};

// Records how a dialog was set up, then hands it on.
struct DialogLook {
  QString Name;
  QStringList Filters;
  QString DefaultSuffix;
  QString Folder;
  bool SaveMode = false;
  bool AsksBeforeReplacing = false;
  Qt::WindowModality Modality = Qt::NonModal;
  const QWidget* Owner = nullptr;
};

DialogAnswerer::Action Noting(DialogLook& look, DialogAnswerer::Action then) {
  return [&look, then](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    look = {files.objectName(),
            files.nameFilters(),
            files.defaultSuffix(),
            files.directory().absolutePath(),
            files.acceptMode() == QFileDialog::AcceptSave,
            !files.testOption(QFileDialog::DontConfirmOverwrite),
            files.windowModality(),
            files.parentWidget()};
    then(dialog);
  };
}

}  // namespace

class SaveTest : public SaveFolderFixture {
  Q_OBJECT

 private slots:
  void StartUpPreparesTheSaveFolder() { QVERIFY(QFileInfo(SaveFolder).isDir()); }

  // A typed name gets the extension "sav"; a new file is created only when the player confirms.
  void SaveAndOpenAgain() {
    ChooseMenuItem(*Form, "N1", "N31");
    Click(CellButtonAt(*Form, 1, 1));
    const QString digit = CaptionOf(*Form, "Panel5");
    DialogLook saveLook;
    {
      const DialogAnswerer saving(
          *Form,
          {Noting(saveLook, ChooseFile(QStringLiteral("first"))), AnswerWith(QMessageBox::No),
           ChooseFile(QStringLiteral("level3")), AnswerWith(QMessageBox::Yes)});
      ChooseMenuItem(*Form, "A1", "N4");
      QCOMPARE(saving.Seen(),
               QStringList({"QFileDialog", "QMessageBox", "QFileDialog", "QMessageBox"}));
    }
    QCOMPARE(saveLook.Name, QStringLiteral("SaveDialog1"));
    QCOMPARE(saveLook.Filters, QStringList({"Сохраненные игры (*.sav)"}));
    QCOMPARE(saveLook.DefaultSuffix, QStringLiteral("sav"));
    QCOMPARE(saveLook.Folder, SaveFolder);
    QVERIFY(saveLook.SaveMode);
    QVERIFY(!saveLook.AsksBeforeReplacing);
    QCOMPARE(saveLook.Modality, Qt::ApplicationModal);
    QCOMPARE(saveLook.Owner, Form.get());
    QVERIFY(!QFile::exists(SaveFolder + QStringLiteral("/first.sav")));
    const QString saved = SaveFolder + QStringLiteral("/level3.sav");
    QVERIFY(QFile::exists(saved));
    // A save leaves the game as it is, a pending cell included, and undo goes back to it only.
    QCOMPARE(CaptionOf(*Form, "Panel5"), digit);
    QVERIFY(!Control(*Form, QStringLiteral("BitBtn1"))->isEnabled());
    const QStringList sheet = SheetText(Form->GameState());

    ChooseMenuItem(*Form, "N1", "N16");
    DialogLook openLook;
    {
      const DialogAnswerer opening(*Form, {AnswerWith(QMessageBox::No),
                                           Noting(openLook, ChooseFile(QStringLiteral("level3")))});
      ChooseMenuItem(*Form, "A1", "N3");
      QCOMPARE(opening.Seen(), QStringList({"QMessageBox", "QFileDialog"}));
    }
    QCOMPARE(openLook.Name, QStringLiteral("OpenDialog1"));
    QCOMPARE(openLook.Filters, QStringList({"Сохраненные игры (*.sav)"}));
    QCOMPARE(openLook.DefaultSuffix, QStringLiteral("sav"));
    QCOMPARE(openLook.Folder, SaveFolder);
    QVERIFY(!openLook.SaveMode);
    QCOMPARE(SheetText(Form->GameState()), sheet);
    QVERIFY(Form->findChild<QAction*>(QStringLiteral("N31"))->isChecked());
    QVERIFY(Control(*Form, QStringLiteral("Button221"))->isEnabled());
    QCOMPARE(GridRowText(*Form, 1), QString(sheet[0]).replace(QLatin1Char('0'), QLatin1Char('.')));
  }

  void OpenAskedToSaveTheGameInProgress() {
    ChooseMenuItem(*Form, "A1", "N2");
    const DialogAnswerer files(*Form, {AnswerWith(QMessageBox::No), Cancel});
    ChooseMenuItem(*Form, "A1", "N3");
    QCOMPARE(files.Seen(), QStringList({"QMessageBox", "QFileDialog"}));
  }

  void SavePromptLooksAsItShould() {
    ChooseMenuItem(*Form, "A1", "N2");
    const BoxAnswerer prompt(*Form, {QMessageBox::No});
    ChooseMenuItem(*Form, "A1", "N6");
    QCOMPARE(prompt.Seen().size(), 1U);
    const SeenBox& box = prompt.Seen().front();
    QCOMPARE(box.Caption, QStringLiteral("Внимание"));
    QCOMPARE(box.Text, QStringLiteral("Сохранить данную игру?"));
    QVERIFY(!box.HasIcon);
    QVERIFY(box.ApplicationModal);
    QVERIFY(box.OwnedByMainWindow);
    QCOMPARE(box.Buttons.size(), 2);
    QVERIFY(!Form->isVisible());  // "Выход" closed the window after the answer
  }

  void BackingOutKeepsTheGame_data() {
    QTest::addColumn<BackOut>("way");
    QTest::addColumn<bool>("fromOpen");
    for (const bool fromOpen : {false, true}) {
      const char* what = fromOpen ? "Open" : "closing the window";
      QTest::addRow("prompt: Escape, %s", what) << BackOut::PromptEscape << fromOpen;
      QTest::addRow("prompt: close request, %s", what) << BackOut::PromptClosed << fromOpen;
      QTest::addRow("Да, save dialog: Escape, %s", what) << BackOut::SaveDialogEscape << fromOpen;
      QTest::addRow("Да, save dialog: Отмена, %s", what)
          << BackOut::SaveDialogCancelled << fromOpen;
    }
  }

  // Backing out of the save prompt (Escape, the box's close button or the desktop closing it)
  // or out of the save dialog after Да: the window stays open with its game, and Open goes no
  // further, so that no unsaved game is thrown away.
  void BackingOutKeepsTheGame() {
    QFETCH(BackOut, way);
    QFETCH(bool, fromOpen);
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 1, 1));
    Click(CellButtonAt(*Form, 2, 1));
    const QStringList sheet = SheetText(Form->GameState());
    std::vector<DialogAnswerer::Action> actions;
    switch (way) {
      case BackOut::PromptEscape:
        actions = {PressEscape};
        break;
      case BackOut::PromptClosed:
        actions = {AskToClose};
        break;
      case BackOut::SaveDialogEscape:
        actions = {AnswerWith(QMessageBox::Yes), PressEscape};
        break;
      case BackOut::SaveDialogCancelled:
        actions = {AnswerWith(QMessageBox::Yes), Cancel};
        break;
    }
    const bool saveDialogShown = actions.size() == 2;
    const DialogAnswerer answers(*Form, actions);
    if (fromOpen) {
      ChooseMenuItem(*Form, "A1", "N3");
    } else {
      QVERIFY(!Form->close());
    }
    QCOMPARE(answers.Seen(), saveDialogShown ? QStringList({"QMessageBox", "QFileDialog"})
                                             : QStringList({"QMessageBox"}));
    QVERIFY(Form->isVisible());
    QVERIFY(Form->GameState().GameInProgress());
    QCOMPARE(SheetText(Form->GameState()), sheet);
    QCOMPARE(CaptionOf(*Form, "Label2"), QStringLiteral("1"));
    QVERIFY(Control(*Form, QStringLiteral("BitBtn1"))->isEnabled());
    QVERIFY(QDir(SaveFolder).entryList(QDir::Files).isEmpty());
  }

  void SavePromptAnswersByAccessKey_data() {
    QTest::addColumn<bool>("withAlt");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("seen");
    const QStringList saved{"QMessageBox", "QFileDialog", "QMessageBox"};
    QTest::newRow("Alt+Д") << true << 0x0414 << saved;
    QTest::newRow("Д") << false << 0x0414 << saved;
    QTest::newRow("Alt+Н") << true << 0x041D << QStringList({"QMessageBox"});
    QTest::newRow("Н") << false << 0x041D << QStringList({"QMessageBox"});
  }

  // "Да" and "Нет" carry access keys, taken with or without Alt as in the desktop's own boxes:
  // Yes goes on to the save dialog (a new file, whose creation is confirmed) and closes the
  // window once the game is saved, No closes the window.
  void SavePromptAnswersByAccessKey() {
    QFETCH(bool, withAlt);
    QFETCH(int, key);
    QFETCH(QStringList, seen);
    ChooseMenuItem(*Form, "A1", "N2");
    QStringList buttons;
    const DialogAnswerer answers(
        *Form, {[&](QDialog& box) {
                  buttons = ShownButtons(dynamic_cast<QMessageBox&>(box));
                  PressAccessKey(box, static_cast<Qt::Key>(key), withAlt);
                },
                ChooseFile(QStringLiteral("by-key.sav")), AnswerWith(QMessageBox::Yes)});
    QVERIFY(Form->close());
    QCOMPARE(buttons, QStringList({"&Да", "&Нет"}));
    QCOMPARE(answers.Seen(), seen);
    QVERIFY(!Form->isVisible());
  }

  // Closing with a game in progress asks; Yes saves the game and then closes.
  void ClosingOffersToSave() {
    ChooseMenuItem(*Form, "A1", "N2");
    const DialogAnswerer answers(
        *Form, {AnswerWith(QMessageBox::Yes), ChooseFile(QStringLiteral("last.sav")),
                AnswerWith(QMessageBox::Yes)});
    QVERIFY(Form->close());
    QCOMPARE(answers.Seen(), QStringList({"QMessageBox", "QFileDialog", "QMessageBox"}));
    QVERIFY(!Form->isVisible());
    QVERIFY(QFileInfo::exists(SaveFolder + QStringLiteral("/last.sav")));
  }

  void ClosingWithoutAGameAsksNothing() {
    const DialogAnswerer answers(*Form, {});
    QVERIFY(Form->close());
    QCOMPARE(answers.Seen(), QStringList());
  }

  // A save that cannot be written is shown in a box with the error's text; from the closing
  // prompt it also calls the closing off. The file is a device that is always full, made in the
  // test's own folder.
  void FailedSaveKeepsTheWindowOpen() {
    if (!DeviceInFolder("/dev/full", SaveFolder.toStdString() + "/full.sav")) {
      QSKIP("no device can be made in the test's folder");
    }
    ChooseMenuItem(*Form, "A1", "N2");
    {
      const DialogAnswerer answers(
          *Form, {AnswerWith(QMessageBox::Yes), ChooseFile(QStringLiteral("full.sav")),
                  AnswerWith(QMessageBox::Ok)});
      QVERIFY(!Form->close());
      QCOMPARE(answers.Seen(), QStringList({"QMessageBox", "QFileDialog", "QMessageBox"}));
    }
    QVERIFY(Form->isVisible());
    QVERIFY(Form->GameState().GameInProgress());

    SeenBox error;
    const DialogAnswerer saving(*Form,
                                {ChooseFile(QStringLiteral("full.sav")), [&error](QDialog& dialog) {
                                   error.Caption = dialog.windowTitle();
                                   error.Text = dynamic_cast<QMessageBox&>(dialog).text();
                                   dialog.accept();
                                 }});
    ChooseMenuItem(*Form, "A1", "N4");
    QCOMPARE(saving.Seen(), QStringList({"QFileDialog", "QMessageBox"}));
    QCOMPARE(error.Caption, QStringLiteral("Цифрель"));
    QVERIFY(error.Text.contains(QStringLiteral("full.sav")));
  }

  void FileThatFailsItsCheckIsDeleted() {
    ChooseMenuItem(*Form, "A1", "N2");
    {
      const DialogAnswerer saving(
          *Form, {ChooseFile(QStringLiteral("damaged")), AnswerWith(QMessageBox::Yes)});
      ChooseMenuItem(*Form, "A1", "N4");
    }
    const QString file = SaveFolder + QStringLiteral("/damaged.sav");
    QVERIFY(QFile::exists(file));
    // One row digit changed into another: the bytes still read, the checksum no longer agrees.
    QFile bytes(file);
    QVERIFY(bytes.open(QIODevice::ReadWrite));
    QByteArray content = bytes.readAll();
    const qsizetype lastLine = content.lastIndexOf("\r\n", content.size() - 3) + 2;
    content[lastLine] = static_cast<char>(content[lastLine] + 1);
    bytes.seek(0);
    bytes.write(content);
    bytes.close();

    QString message;
    const DialogAnswerer opening(
        *Form, {AnswerWith(QMessageBox::No), ChooseFile(QStringLiteral("damaged")),
                [&message](QDialog& dialog) {
                  message = dynamic_cast<QMessageBox&>(dialog).text();
                  dialog.accept();
                }});
    ChooseMenuItem(*Form, "A1", "N3");
    QCOMPARE(opening.Seen(), QStringList({"QMessageBox", "QFileDialog", "QMessageBox"}));
    QCOMPARE(message, QStringLiteral("Данный файл испорчен физическим лицом или сбоем программы, "
                                     "он будет удален!"));
    QVERIFY(!QFile::exists(file));
    QVERIFY(!Control(*Form, QStringLiteral("Button221"))->isEnabled());
    QCOMPARE(CaptionOf(*Form, "Label2"), QString());
    QCOMPARE(CaptionOf(*Form, "Label4"), QString());
  }

  void SaveRunsUnderTheHourglass_data() {
    QTest::addColumn<bool>("fromClosingPrompt");
    QTest::newRow("from the menu") << false;
    QTest::newRow("from the closing prompt") << true;
  }

  // Wherever the save runs from, the hourglass shows until the controls are up to date after
  // it: Undo is disabled under the hourglass.
  void SaveRunsUnderTheHourglass() {
    QFETCH(bool, fromClosingPrompt);
    ChooseMenuItem(*Form, "A1", "N2");
    Click(CellButtonAt(*Form, 1, 1));
    Click(CellButtonAt(*Form, 2, 1));
    QWidget* undo = Control(*Form, QStringLiteral("BitBtn1"));
    QVERIFY(undo->isEnabled());
    const CursorWhenDisabled spy(undo);
    if (fromClosingPrompt) {
      const DialogAnswerer answers(
          *Form, {AnswerWith(QMessageBox::Yes), ChooseFile(QStringLiteral("closing")),
                  AnswerWith(QMessageBox::Yes)});
      QVERIFY(Form->close());
    } else {
      const DialogAnswerer answers(
          *Form, {ChooseFile(QStringLiteral("menu")), AnswerWith(QMessageBox::Yes)});
      ChooseMenuItem(*Form, "A1", "N4");
    }
    QVERIFY(!undo->isEnabled());
    QCOMPARE(spy.Seen, QList<Qt::CursorShape>({Qt::WaitCursor}));
  }

  // Qt's own texts in the file dialog are Russian, and so are the sizes and dates it formats.
  void FileDialogSpeaksRussian() {
    QFile file(SaveFolder + QStringLiteral("/some.sav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(33, 'x'));
    file.close();
    QStringList seen;
    const DialogAnswerer opening(*Form, {[&seen](QDialog& dialog) {
      auto* model = dialog.findChild<QFileSystemModel*>();
      QVERIFY(model != nullptr);
      const QModelIndex folder = model->index(model->rootPath());
      QVERIFY(QTest::qWaitFor([&] { return model->rowCount(folder) > 0; }));
      for (int column = 0; column < 4; ++column) {
        seen << model->headerData(column, Qt::Horizontal).toString();
      }
      for (int column = 1; column < 4; ++column) {
        seen << model->index(0, column, folder).data().toString();
      }
      seen << dialog.windowTitle();
      dialog.reject();
    }});
    ChooseMenuItem(*Form, "A1", "N3");
    QCOMPARE(seen.size(), 8);
    QCOMPARE(seen.mid(0, 4), QStringList({"Имя", "Размер", "Тип", "Дата изменения"}));
    QVERIFY2(seen[4].contains(QStringLiteral("байт")), qPrintable(seen[4]));
    QVERIFY2(seen[5].startsWith(QStringLiteral("Файл")), qPrintable(seen[5]));
    QVERIFY2(
        QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}")).match(seen[6]).hasMatch(),
        qPrintable(seen[6]));
    QCOMPARE(seen[7], QStringLiteral("Открыть"));
  }

  void MissingFileIsUnreadable() {
    SeenBox box;
    const DialogAnswerer opening(
        *Form, {ChooseFile(QStringLiteral("nothing-here")), [&box](QDialog& dialog) {
                  box.Caption = dialog.windowTitle();
                  box.Text = dynamic_cast<QMessageBox&>(dialog).text();
                  dialog.accept();
                }});
    ChooseMenuItem(*Form, "A1", "N3");
    QCOMPARE(opening.Seen(), QStringList({"QFileDialog", "QMessageBox"}));
    QCOMPARE(box.Caption, QStringLiteral("Внимание!"));
    QCOMPARE(box.Text, QStringLiteral("Данный файл испорчен или не существует!"));
  }
};

}  // namespace tsifrel::test

TSIFREL_WINDOW_TEST_MAIN(tsifrel::test::SaveTest)
#include "SaveTest.moc"
