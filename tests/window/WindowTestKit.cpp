/*
 * Helpers for Qt widget tests of the main window TForm1. Fixtures show a fresh form for each test,
 * and one of them first switches into a temporary folder. Lookups find controls by object name and
 * abort the run on a miss. Input helpers activate the target window before sending synthetic mouse
 * or key events. BoxAnswerer and DialogAnswerer poll every 10 ms for a visible modal box or
 * dialog, record what they saw, answer it from a scripted queue, then reactivate the form; other
 * helpers read or seed the game sheet, check that captions fit, and measure colours.
 */
#include "WindowTestKit.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include "window/controls/Label.h"
#include "window/controls/Panel.h"
#include "window/controls/PushButton.h"

namespace tsifrel::test {

// A window that fails to become active only produces a warning, so the test still gets the form
// and can fail on its own checks.
std::unique_ptr<TForm1> ShowForm() {
  auto form = std::make_unique<TForm1>();
  form->show();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) {
    qWarning("the main window did not become active");
  }
  return form;
}

void FormFixture::init() {
  Form = ShowForm();
}

void FormFixture::cleanup() {
  Form.reset();
  // The form is destroyed first so its teardown runs before the check; an override cursor left set
  // by the code under test fails the test here.
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void SaveFolderFixture::init() {
  Folder = std::make_unique<QTemporaryDir>();
  // The current directory is switched before the form is built, so relative paths used from
  // construction on resolve inside the temporary folder.
  QVERIFY(QDir::setCurrent(Folder->path()));
  FormFixture::init();
  SaveFolder = QDir(Folder->path()).absoluteFilePath(QStringLiteral("SAVEGAME"));
}

void SaveFolderFixture::cleanup() {
  FormFixture::cleanup();
  // The working directory is moved out before the temporary folder is deleted, so the folder is
  // not current while it is removed.
  QDir::setCurrent(QDir::tempPath());
  Folder.reset();
}

QWidget* Control(const TForm1& form, const QString& name) {
  auto* control = form.findChild<QWidget*>(name);
  if (control == nullptr) {
    // qFatal ends the whole test run rather than returning null, so callers never need a null
    // check.
    qFatal("no control named %s", qPrintable(name));
  }
  return control;
}

QWidget* CellButtonAt(const TForm1& form, int windowRow, int col) {
  // Row 0 has no row digit in its names: row 0, column 3 is "Button3", while row 2, column 3 is
  // "Button23".
  if (windowRow == 0) {
    return Control(form, QStringLiteral("Button%1").arg(col));
  }
  return Control(form, QStringLiteral("Button%1%2").arg(windowRow).arg(col));
}

void ActivateWindowOf(QWidget* control) {
  QWidget* window = control->window();
  if (window->isActiveWindow()) {
    return;
  }
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) {
    qWarning("%s did not become active", qPrintable(window->objectName()));
  }
}

void Click(QWidget* control, Qt::MouseButton button) {
  ActivateWindowOf(control);
  QWidget* window = control->window();
  // The control's centre is mapped into window coordinates and sent to the window handle, so the
  // click is delivered the way a real click would be.
  QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier,
                    control->mapTo(window, control->rect().center()));
}

namespace {

// The bar is clicked at the centre of the named action's geometry. The returned submenu may be
// null, and the wait is done only when it is not.
QMenu* OpenMenu(TForm1& form, const QString& menuName) {
  QMenuBar* bar = form.menuBar();
  auto* menuAction = form.findChild<QAction*>(menuName);
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menuAction).center());
  QMenu* menu = menuAction->menu();
  if (menu != nullptr && !QTest::qWaitForWindowExposed(menu)) {
    qWarning("the menu %s did not open", qPrintable(menuName));
  }
  return menu;
}

}  // namespace

void ChooseMenuItem(TForm1& form, const QString& menuName, const QString& itemName) {
  ActivateWindowOf(&form);
  QMenu* menu = OpenMenu(form, menuName);
  // An empty item name leaves the menu open without choosing anything.
  if (itemName.isEmpty()) {
    return;
  }
  auto* item = form.findChild<QAction*>(itemName);
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
}

DialogAnswerer::Action AnswerWith(QMessageBox::StandardButton answer) {
  // dynamic_cast on a reference throws std::bad_cast when the dialog is not a QMessageBox;
  // DialogAnswerer::Poll catches that and cancels the dialog.
  return [answer](QDialog& dialog) { dynamic_cast<QMessageBox&>(dialog).button(answer)->click(); };
}

QStringList ShownButtons(const QMessageBox& box) {
  QStringList shown;
  // Only visible buttons are listed, in the order buttons() returns them.
  for (const QAbstractButton* button : box.buttons()) {
    if (button->isVisible()) {
      shown << button->text();
    }
  }
  return shown;
}

void PressAccessKey(QDialog& dialog, Qt::Key key, bool withAlt) {
  // The event text is the key as a lower-case character, so Qt::Key_N is sent with the text "n".
  QTest::sendKeyEvent(QTest::Click, dialog.windowHandle(), key,
                      QString(QChar(static_cast<char16_t>(key)).toLower()),
                      withAlt ? Qt::AltModifier : Qt::NoModifier);
  // The press counts only if the dialog closes within five seconds; otherwise the test fails.
  QTRY_VERIFY_WITH_TIMEOUT(dialog.isHidden(), 5000);
}

void OpenAndCloseMenu(TForm1& form, const QString& menuName) {
  ActivateWindowOf(&form);
  QMenu* menu = OpenMenu(form, menuName);
  QTest::keyClick(menu, Qt::Key_Escape);
  QTest::keyClick(form.menuBar(), Qt::Key_Escape);
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // After a box has closed, the key waits for the window to become active again.
  if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; })) {
    qFatal("no control holds the keyboard focus");
  }
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

QString FocusName() {
  const QWidget* focused = QApplication::focusWidget();
  return focused ? focused->objectName() : QStringLiteral("(none)");
}

QAccessibleInterface* FindNamed(QAccessibleInterface* root, const QString& name) {
  // Depth-first search that checks each node before its children and returns the first accessible
  // object whose name matches.
  if (root->text(QAccessible::Name) == name) {
    return root;
  }
  for (int index = 0; index < root->childCount(); ++index) {
    if (QAccessibleInterface* child = root->child(index); child != nullptr) {
      if (QAccessibleInterface* found = FindNamed(child, name); found != nullptr) {
        return found;
      }
    }
  }
  return nullptr;
}

QString CaptionOf(const TForm1& form, const char* name) {
  const QWidget* control = Control(form, QString::fromLatin1(name));
  // A Panel is checked first, then QLabel; anything else is treated as a button.
  if (const auto* panel = qobject_cast<const Panel*>(control)) {
    return panel->Caption();
  }
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    return label->text();
  }
  return qobject_cast<const QAbstractButton*>(control)->text();
}

QString GridRowText(const TForm1& form, int windowRow) {
  QString text;
  for (int col = 1; col <= ColumnCount; ++col) {
    const auto* button = qobject_cast<QAbstractButton*>(CellButtonAt(form, windowRow, col));
    // A hidden cell shows as ".", so visible "1", hidden, visible "5" gives "1.5".
    text += button->isVisible() ? button->text() : QStringLiteral(".");
  }
  return text;
}

QStringList SheetText(const Game& game) {
  QStringList rows;
  for (const SheetRow& row : game.Sheet) {
    QString text;
    for (const Cell cell : row) {
      // Each cell becomes its decimal number: a row holding 1, 2 and 3 gives "123".
      text += QString::number(cell);
    }
    rows << text;
  }
  return rows;
}

void ShowSheet(TForm1& form, const QStringList& rows, int topRow) {
  Game& game = form.GameState();
  game.Sheet.clear();
  for (const QString& text : rows) {
    SheetRow row{};
    for (int col = 0; col < ColumnCount; ++col) {
      // Each string must hold at least ColumnCount characters, each a decimal digit.
      row[static_cast<std::size_t>(col)] = static_cast<Cell>(text.at(col).digitValue());
    }
    game.Sheet.push_back(row);
  }
  // The seeded sheet is presented as a live game whose last row is full and with no first choice
  // made. SetUpPosition runs before SyncControls so the controls show the new state.
  game.LastRowFill = ColumnCount;
  game.Controls.Button221Enabled = true;
  game.Live = true;
  game.FirstChosen = false;
  game.TopRow = topRow;
  game.SetUpPosition();
  form.SyncControls();
}

BoxAnswerer::BoxAnswerer(TForm1& form, std::vector<int> answers)
    : Form_(form), Answers_(std::move(answers)) {
  QObject::connect(&Timer_, &QTimer::timeout, [this] { Poll(); });
  // Polling starts at construction and lasts as long as the answerer owns its timer.
  Timer_.start(10);
}

BoxAnswerer::~BoxAnswerer() = default;

void BoxAnswerer::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) {
    return;
  }
  SeenBox seen;
  seen.Caption = box->windowTitle();
  seen.Text = box->text();
  // Either a standard icon or a custom pixmap counts as an icon.
  seen.HasIcon = box->icon() != QMessageBox::NoIcon || !box->iconPixmap().isNull();
  seen.ApplicationModal = box->windowModality() == Qt::ApplicationModal;
  seen.OwnedByMainWindow = box->parentWidget() == &Form_;
  seen.Width = box->width();
  for (QAbstractButton* button : box->buttons()) {
    if (button->isVisible()) {
      seen.Buttons << button->text();
    }
  }
  Seen_.push_back(seen);
  // With the queue empty the box is answered with Ok. If the box lacks the queued button, its
  // first button is clicked instead.
  const int answer = Answers_.empty() ? QMessageBox::Ok : Answers_.front();
  if (!Answers_.empty()) {
    Answers_.erase(Answers_.begin());
  }
  QAbstractButton* button = box->button(static_cast<QMessageBox::StandardButton>(answer));
  if (button == nullptr) {
    button = box->buttons().constFirst();
  }
  button->click();
  // Reactivation is queued for the next event-loop turn so it runs after the box has closed.
  QTimer::singleShot(0, &Form_, [form = &Form_] { form->activateWindow(); });
}

DialogAnswerer::DialogAnswerer(TForm1& form, std::vector<Action> actions)
    : Form_(form), Actions_(std::move(actions)) {
  QObject::connect(&Timer_, &QTimer::timeout, [this] { Poll(); });
  Timer_.start(10);
}

DialogAnswerer::~DialogAnswerer() = default;

void DialogAnswerer::Poll() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  // Answering_ prevents a second Poll on the same dialog while an action runs a nested event loop.
  // The rollback clears the flag on every exit, including an exception.
  if (Answering_ || dialog == nullptr || !dialog->isVisible()) {
    return;
  }
  const QScopedValueRollback answering(Answering_, true);
  Seen_ << QString::fromLatin1(dialog->metaObject()->className());
  if (Actions_.empty()) {
    // With no actions left, each further dialog is cancelled.
    dialog->reject();
  } else {
    const Action action = Actions_.front();
    Actions_.erase(Actions_.begin());
    // An action meant for another kind of dialog must not throw through the event loop; the
    // dialog is cancelled and the mismatch shows in Seen().
    try {
      action(*dialog);
    } catch (const std::exception& error) {
      Seen_ << QStringLiteral("(unexpected: %1)").arg(QString::fromLatin1(error.what()));
      dialog->reject();
    }
  }
  QTimer::singleShot(0, &Form_, [form = &Form_] { form->activateWindow(); });
}

DialogAnswerer::Action ChooseFile(const QString& name) {
  return [name](QDialog& dialog) {
    auto* nameField = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // QVERIFY returns only from this lambda. On failure the dialog stays open, and the next poll
    // handles it with the next action or cancels it.
    QVERIFY(nameField != nullptr);
    nameField->setText(name);
    dialog.accept();
  };
}

namespace {

// The room of a label: from its left edge to the first control that the layout places to the
// right of its layout width on the same line, or to the frame of its parent (a panel's bevels
// and border, or the window's one-pixel frame).
int RoomOfLabel(const Label& label) {
  const QWidget* parent = label.parentWidget();
  // One pixel for the window frame. For a panel: border 2, outer bevel 1, no inner bevel gives 3.
  int frame = 1;
  if (const auto* panel = qobject_cast<const Panel*>(parent)) {
    frame = panel->BorderWidth() + (panel->BevelOuter() != Bevel::None ? panel->BevelWidth() : 0) +
            (panel->BevelInner() != Bevel::None ? panel->BevelWidth() : 0);
  }
  int right = parent->width() - frame;
  const int layoutRight = label.x() + label.LayoutWidth();
  for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // geometry().bottom() is y + height - 1. A label at y 10, height 13 (bottom 22) and a sibling
    // at y 20, height 13 share 2 pixels, so that sibling limits the room.
    const int sharedHeight = std::min(label.geometry().bottom(), sibling->geometry().bottom()) -
                             std::max(label.y(), sibling->y());
    // Lines of the layout that touch by a pixel do not share it.
    if (sibling != &label && sibling->x() >= layoutRight && sharedHeight > 1) {
      right = std::min(right, sibling->x());
    }
  }
  // The room runs from the label's left edge to the nearest limit found.
  return right - label.x();
}

}  // namespace

QStringList CaptionsOutOfTheirRoom(const TForm1& form) {
  QStringList faults;
  const auto inkWidth = [](const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    // The tight bounding box counts glyphs that overhang their advance, such as italic endings.
    return std::max(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).right() + 1);
  };
  for (const Label* label : form.findChildren<Label*>()) {
    // Only labels sized by KeepLayoutWidth are checked.
    if (label->LabelSizing() != Label::Sizing::KeepLayoutWidth) {
      continue;
    }
    // A label already wider than its ink still needs its current width.
    const int needed = std::max(inkWidth(label->font(), label->text()), label->width());
    const int room = RoomOfLabel(*label);
    if (needed > room) {
      faults << QStringLiteral("%1 \"%2\": %3 pixels in %4")
                    .arg(label->objectName(), label->text())
                    .arg(needed)
                    .arg(room);
    }
  }
  for (const PushButton* button : form.findChildren<PushButton*>()) {
    if (button->ContentWidth() > button->RoomForContent()) {
      faults << QStringLiteral("%1 \"%2\": %3 pixels in %4")
                    .arg(button->objectName(), button->text())
                    .arg(button->ContentWidth())
                    .arg(button->RoomForContent());
    }
  }
  for (const QRadioButton* button : form.findChildren<QRadioButton*>()) {
    if (button->sizeHint().width() > button->width()) {
      faults << QStringLiteral("%1 \"%2\": %3 pixels in %4")
                    .arg(button->objectName(), button->text())
                    .arg(button->sizeHint().width())
                    .arg(button->width());
    }
  }
  // Commands that do not fit the bar go behind its extension button.
  const QMenuBar* bar = form.menuBar();
  const auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  for (QAction* command : bar->actions()) {
    if (!bar->rect().contains(bar->actionGeometry(command)) ||
        (more != nullptr && more->isVisible())) {
      faults << QStringLiteral("the menu bar's \"%1\"").arg(command->text());
    }
  }
  return faults;
}

QString ArtifactsFolder() {
  // The folder comes from the build-time macro TSIFREL_TEST_ARTIFACTS and is created if missing.
  const QString folder = QStringLiteral(TSIFREL_TEST_ARTIFACTS);
  QDir().mkpath(folder);
  return folder;
}

QStringList DistinctRows(int count) {
  const QString digits = QStringLiteral("123456789");
  QStringList rows;
  for (int row = 0; row < count; ++row) {
    // Each row rotates the nine digits left by row mod 9: row 1 is "234567891", and row 10 repeats
    // it.
    rows << digits.mid(row % 9) + digits.left(row % 9);
  }
  return rows;
}

double ContrastRatio(const QColor& one, const QColor& other) {
  // WCAG relative luminance: channels are linearised, then weighted.
  const auto luminance = [](const QColor& colour) {
    const auto linear = [](double channel) {
      return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  };
  const double a = luminance(one);
  const double b = luminance(other);
  // The ratio ranges from 1 for equal colours to 21 for black against white, (1 + 0.05) / (0 +
  // 0.05).
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor MostCommonColour(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Pixels are counted by their exact QRgb value, alpha included.
      ++counts[image.pixel(x, y)];
    }
  }
  // When counts tie, the smallest QRgb value wins, because the map is ordered by key. The image
  // must have at least one pixel.
  return QColor(std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first);
}

void PrepareApplication() {
  // Test mode sends standard locations to test-specific folders, so settings written by tests stay
  // apart from the user's own.
  QStandardPaths::setTestModeEnabled(true);
}

}  // namespace tsifrel::test
