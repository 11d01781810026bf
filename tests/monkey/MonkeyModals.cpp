// The monkey's events on popups (menus, context menus) and on modal boxes and dialogs, which it
// answers at random from inside their own event loops.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "Monkey.h"
#include "window/form/Unit1.h"

namespace tsifrel::monkey {
namespace {

// The access key of a caption ("&Да" gives Д), or 0.
int AccessKey(const QString& caption) {
  const qsizetype amp = caption.indexOf(QLatin1Char('&'));
  if (amp < 0 || amp + 1 >= caption.size()) {
    return 0;
  }
  return caption.at(amp + 1).toUpper().unicode();
}

// The start of a box's text with its numbers and file names left out, so that the boxes of a
// kind count together.
std::string Shortened(const QString& text) {
  QString kind = text.left(40).simplified();
  kind.replace(QRegularExpression(QStringLiteral("[0-9]+")), QStringLiteral("#"));
  kind.replace(QRegularExpression(QStringLiteral("\"[^\"]*\"?")), QStringLiteral("\"…\""));
  return kind.toStdString();
}

}  // namespace

void Monkey::ActOnPopup(QWidget* popup) {
  auto* menu = qobject_cast<QMenu*>(popup);
  switch (Random_.Weighted({menu != nullptr ? 55 : 0, 10, 10, 25})) {
    case 0: {
      const QList<QAction*> items = menu->actions();
      if (items.isEmpty()) {
        break;
      }
      QAction* item = Random_.Pick(items);
      const QRect place = menu->actionGeometry(item);
      const QPoint point =
          place.isEmpty() ? AnyPointOf(*menu)
                          : QPoint(place.left() + static_cast<int>(Random_.Below(place.width())),
                                   place.top() + static_cast<int>(Random_.Below(place.height())));
      const Qt::MouseButton button = Random_.Chance(9, 10) ? Qt::LeftButton : AnyButton();
      Note("menu " + NameOf(menu) + ": click (button " + std::to_string(static_cast<int>(button)) +
           ") on " +
           (item->isSeparator() ? "a separator"
                                : NameOf(item) + " \"" + Shortened(item->text()) + "\""));
      ClickOn(menu, point, button);
      break;
    }
    case 1: {
      const QPoint point = AnyPointOf(*popup);
      Note("popup " + NameOf(popup) + ": click inside at " + std::to_string(point.x()) + "," +
           std::to_string(point.y()));
      ClickOn(popup, point, AnyButton());
      break;
    }
    case 2: {
      // A press beside the popup closes it; the window under it is the modal one, if any.
      QWidget* behind = QApplication::activeModalWidget();
      if (behind == nullptr) {
        behind = Form_.get();
      }
      const QPoint point = AnyPointOf(*behind);
      Note("popup " + NameOf(popup) + ": click beside it on " + NameOf(behind) + " at " +
           std::to_string(point.x()) + "," + std::to_string(point.y()));
      ClickOn(behind, point, AnyButton());
      break;
    }
    default: {
      static const std::vector<int> Keys{
          Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Down,  Qt::Key_Left,   Qt::Key_Right,
          Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Escape,
          Qt::Key_Space,  Qt::Key_Alt,    Qt::Key_Home,  Qt::Key_End,    0};
      int key = Random_.Pick(Keys);
      if (key == 0) {
        key = Qt::Key_A + static_cast<int>(Random_.Below(26));
      }
      Note("popup " + NameOf(popup) + ": key " + KeyName(key, Qt::NoModifier));
      KeyTo(popup, key);
      break;
    }
  }
}

void Monkey::ActOnModal(QWidget* modal) {
  BoxSeen_ = true;
  if (LastModalCounted_ != modal) {
    LastModalCounted_ = modal;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      Count("box \"" + box->windowTitle().toStdString() + "\": " + Shortened(box->text()));
    } else {
      Count("dialog " + NameOf(modal));
    }
  }
  MakeActive(modal);
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    AnswerMessageBox(*box);
  } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
    AnswerFileDialog(*files);
  } else if (auto* colours = qobject_cast<QColorDialog*>(modal)) {
    AnswerColourDialog(*colours);
  } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    AnswerOtherDialog(*dialog);
  } else {
    Note("modal " + NameOf(modal) + ": Escape");
    KeyTo(modal, Qt::Key_Escape);
  }
}

void Monkey::AnswerMessageBox(QMessageBox& box) {
  const QList<QAbstractButton*> buttons = box.buttons();
  const std::string name = "box \"" + box.windowTitle().toStdString() + "\"";
  switch (Random_.Weighted(
      {buttons.isEmpty() ? 0 : 45, 10, 10, 8, 10, buttons.isEmpty() ? 0 : 7, 5, 5})) {
    case 0: {
      QAbstractButton* button = Random_.Pick(buttons);
      const Qt::MouseButton mouse = Random_.Chance(9, 10) ? Qt::LeftButton : AnyButton();
      Note(name + ": click (button " + std::to_string(static_cast<int>(mouse)) + ") on \"" +
           button->text().toStdString() + "\"");
      ClickOn(button, AnyPointOf(*button), mouse);
      break;
    }
    case 1:
      Note(name + ": Return");
      KeyTo(&box, Qt::Key_Return);
      break;
    case 2:
      Note(name + ": Escape");
      KeyTo(&box, Qt::Key_Escape);
      break;
    case 3:
      Note(name + ": Space on " + NameOf(box.focusWidget()));
      KeyTo(&box, Qt::Key_Space);
      break;
    case 4: {
      static const std::vector<std::pair<int, Qt::KeyboardModifiers>> Moves{
          {Qt::Key_Tab, Qt::NoModifier},  {Qt::Key_Backtab, Qt::ShiftModifier},
          {Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier},
          {Qt::Key_Up, Qt::NoModifier},   {Qt::Key_Down, Qt::NoModifier}};
      const auto& [key, modifiers] = Random_.Pick(Moves);
      Note(name + ": key " + KeyName(key, modifiers));
      KeyTo(&box, key, modifiers);
      break;
    }
    case 5: {
      QAbstractButton* button = Random_.Pick(buttons);
      int key = AccessKey(button->text());
      if (key == 0) {
        key = Qt::Key_A + static_cast<int>(Random_.Below(26));
      }
      Note(name + ": " + KeyName(key, Qt::AltModifier) + " (button \"" +
           button->text().toStdString() + "\")");
      KeyTo(&box, key, Qt::AltModifier);
      break;
    }
    case 6: {
      const QPoint point = AnyPointOf(box);
      const Qt::MouseButton mouse = AnyButton();
      Note(name + ": click (button " + std::to_string(static_cast<int>(mouse)) + ") at " +
           std::to_string(point.x()) + "," + std::to_string(point.y()));
      ClickOn(&box, point, mouse);
      break;
    }
    default: {
      // Д and Н, the first letters of "Да" and "Нет": Qt's key codes of letters are their
      // code points.
      static const std::vector<int> Keys{
          Qt::Key_F1, Qt::Key_Y,     Qt::Key_N, static_cast<int>(U'Д'), static_cast<int>(U'Н'),
          Qt::Key_1,  Qt::Key_Delete};
      const int key = Random_.Pick(Keys);
      Note(name + ": key " + KeyName(key, Qt::NoModifier));
      KeyTo(&box, key);
      break;
    }
  }
}

// A file dialog gets a file of the pool typed into its name field and is accepted (in one of the
// player's ways), or is cancelled, or only sees the focus move, or its list is walked. Only the
// pool's names are typed, a choice the dialog would take outside the pool's folder is cancelled
// and the walk stays in the folder, so that a run never reaches a file outside its folder.
void Monkey::AnswerFileDialog(QFileDialog& dialog) {
  const std::string name = NameOf(&dialog);
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  // The picture dialog previews the file under the cursor: its list is walked more often.
  switch (Random_.Weighted({60, 25, 15, name == "OpenPictureDialog1" ? 60 : 15})) {
    case 0: {
      Pool_.Refresh(TheGame());
      const PoolChoice choice = name == "SaveDialog1"          ? Pool_.SaveTarget()
                                : name == "OpenPictureDialog1" ? Pool_.PictureTarget()
                                                               : Pool_.OpenTarget();
      Count("file for " + name + ": " + choice.Label);
      // The name is typed into the name field of the pool's folder, as the player types it:
      // relative to the folder.
      dialog.setDirectory(QFile::decodeName(Pool_.Folder().c_str()));
      const QString typed =
          QFile::decodeName(choice.Path.lexically_relative(Pool_.Folder()).c_str());
      if (auto* nameField = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        // Typed with the focus in the field, as the player types: the dialog then lets go of
        // the files a walk through its list had selected.
        nameField->setFocus(Qt::MouseFocusReason);
        nameField->setText(typed);
      } else {
        dialog.selectFile(typed);
      }
      // Whatever the dialog makes of it (it adds ".sav" to a name without an extension), a
      // choice that would leave the run's folder is not accepted.
      for (const QString& file : dialog.selectedFiles()) {
        if (!Pool_.MayReach(std::filesystem::path(QFile::encodeName(file).toStdString()))) {
          Note(name + ": " + choice.Label + " would be " + file.toStdString() + ", cancelled");
          Count("file dialog choice outside the run's folder, cancelled");
          dialog.reject();
          return;
        }
      }
      switch (Random_.Weighted({50, buttons != nullptr ? 25 : 0, 25})) {
        case 0:
          Note(name + ": " + choice.Label + ", accepted");
          // QFileDialog's own accept (protected there) runs through QDialog's.
          static_cast<QDialog&>(dialog).accept();
          break;
        case 1: {
          QPushButton* accept = buttons->button(dialog.acceptMode() == QFileDialog::AcceptSave
                                                    ? QDialogButtonBox::Save
                                                    : QDialogButtonBox::Open);
          if (accept == nullptr) {
            Note(name + ": " + choice.Label + ", no accept button");
            break;
          }
          Note(name + ": " + choice.Label + ", click on \"" + accept->text().toStdString() + "\"" +
               (accept->isEnabled() ? "" : " (disabled)"));
          ClickOn(accept, AnyPointOf(*accept), Qt::LeftButton);
          break;
        }
        default:
          if (auto* nameField = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            nameField->setFocus(Qt::OtherFocusReason);
          }
          Note(name + ": " + choice.Label + ", Return in the name field");
          KeyTo(&dialog, Qt::Key_Return);
          break;
      }
      break;
    }
    case 1:
      switch (Random_.Weighted({40, 30, buttons != nullptr ? 30 : 0})) {
        case 0:
          Note(name + ": cancelled");
          dialog.reject();
          break;
        case 1:
          Note(name + ": Escape");
          KeyTo(&dialog, Qt::Key_Escape);
          break;
        default: {
          QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
          if (cancel == nullptr) {
            Note(name + ": no cancel button");
            break;
          }
          Note(name + ": click on \"" + cancel->text().toStdString() + "\"");
          ClickOn(cancel, AnyPointOf(*cancel), Qt::LeftButton);
          break;
        }
      }
      break;
    case 2: {
      const bool forward = Random_.Chance(2, 3);
      Note(name + (forward ? ": Tab" : ": Backtab"));
      KeyTo(&dialog, forward ? Qt::Key_Tab : Qt::Key_Backtab,
            forward ? Qt::NoModifier : Qt::ShiftModifier);
      break;
    }
    default:
      MoveInFileList(dialog);
      break;
  }
}

// The player walks through the files of the pool's folder with the arrow keys, now and then
// under another filter: the item under the cursor becomes the current one (the picture dialog
// previews it). Only the keys that move in the list are pressed, so the walk stays in the folder.
void Monkey::MoveInFileList(QFileDialog& dialog) {
  const std::string name = NameOf(&dialog);
  const QString folder = QFile::decodeName(Pool_.Folder().c_str());
  if (dialog.directory().absolutePath() != folder) {
    dialog.setDirectory(folder);
  }
  const QStringList filters = dialog.nameFilters();
  if (filters.size() > 1 && Random_.Chance(1, 4)) {
    const QString filter = Random_.Pick(filters);
    Note(name + ": filter \"" + filter.left(20).toStdString() + "\"");
    dialog.selectNameFilter(filter);
    return;
  }
  QAbstractItemView* files = nullptr;
  for (const char* viewName : {"listView", "treeView"}) {
    auto* view = dialog.findChild<QAbstractItemView*>(QString::fromLatin1(viewName));
    if (view != nullptr && view->isVisible()) {
      files = view;
    }
  }
  if (files == nullptr) {
    Note(name + ": no list of files");
    return;
  }
  // The folder is listed by a thread of the dialog; the walk starts once the list stands still,
  // so that a seed walks onto the same files every time.
  int listed = -1;
  for (int wait = 0; wait < 50; ++wait) {
    const int rows = files->model()->rowCount(files->rootIndex());
    if (rows > 0 && rows == listed) {
      break;
    }
    listed = rows;
    QTest::qWait(4);
  }
  // Arrows, and first letters of the pool's names, which jump to the next file so named.
  static const std::vector<int> Keys{Qt::Key_Down, Qt::Key_Down,     Qt::Key_Up, Qt::Key_Home,
                                     Qt::Key_End,  Qt::Key_PageDown, Qt::Key_F,  Qt::Key_F,
                                     Qt::Key_P,    Qt::Key_Z,        Qt::Key_J,  Qt::Key_G};
  const int key = Random_.Pick(Keys);
  files->setFocus(Qt::TabFocusReason);
  Count("walk in the list of " + name);
  Note(name + ": key " + KeyName(key, Qt::NoModifier) + " in the list of files");
  KeyTo(&dialog, key);
}

// The colour dialog is answered without its screen picker, which would take the whole screen.
void Monkey::AnswerColourDialog(QColorDialog& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  switch (Random_.Weighted({40, 20, 15, 10, buttons != nullptr ? 15 : 0})) {
    case 0: {
      const QColor colour = QColor::fromRgb(Random_.Next32() & 0xffffffU);
      Note("colour dialog: " + colour.name().toStdString() + ", accepted");
      dialog.setCurrentColor(colour);
      dialog.accept();
      break;
    }
    case 1:
      Note("colour dialog: Return");
      KeyTo(&dialog, Qt::Key_Return);
      break;
    case 2:
      Note("colour dialog: Escape");
      KeyTo(&dialog, Qt::Key_Escape);
      break;
    case 3:
      Note("colour dialog: cancelled");
      dialog.reject();
      break;
    default: {
      const QList<QAbstractButton*> all = buttons->buttons();
      QAbstractButton* button = Random_.Pick(all);
      Note("colour dialog: click on \"" + button->text().toStdString() + "\"");
      ClickOn(button, AnyPointOf(*button), Qt::LeftButton);
      break;
    }
  }
}

void Monkey::AnswerOtherDialog(QDialog& dialog) {
  if (Random_.Chance(1, 2)) {
    Note("dialog " + NameOf(&dialog) + ": Escape");
    KeyTo(&dialog, Qt::Key_Escape);
  } else {
    Note("dialog " + NameOf(&dialog) + ": cancelled");
    dialog.reject();
  }
}

}  // namespace tsifrel::monkey
