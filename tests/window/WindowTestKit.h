#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include "window/desktop/Application.h"
#include "window/form/Unit1.h"

class QAbstractButton;
class QAccessibleInterface;
class QColor;
class QImage;
class QDialog;
class QApplication;
class QWidget;

namespace tsifrel::test {

// A fresh main window, shown and active, with its start-up steps run.
std::unique_ptr<TForm1> ShowForm();

// The fixture of the tests that play on the window: a fresh window for each test function,
// closed after it, and then the check that every operation gave the program-wide cursor back.
class FormFixture : public QObject {
  Q_OBJECT

 protected slots:
  void init();
  void cleanup();

 protected:
  std::unique_ptr<TForm1> Form;
};

// The fixture of the tests that save and open games: the window started in a fresh folder of
// its own, so that its SAVEGAME folder is the test's, and the folder removed after the test.
class SaveFolderFixture : public FormFixture {
  Q_OBJECT

 protected slots:
  void init();
  void cleanup();

 protected:
  std::unique_ptr<QTemporaryDir> Folder;
  // The SAVEGAME folder the window prepares and its dialogs start in.
  QString SaveFolder;
};

// A control of the window by its layout name; fails the test when there is none.
QWidget* Control(const TForm1& form, const QString& name);
template <typename T>
T* ControlAs(const TForm1& form, const QString& name) {
  return qobject_cast<T*>(Control(form, name));
}

// The grid button of window row 1..20 and column 1..9; row 0 is the top edge row and row 21
// the bottom edge row.
QWidget* CellButtonAt(const TForm1& form, int windowRow, int col);

// Makes the control's window the active one again, as the window manager does when a message
// box or a dialog of the window has closed, and waits until it is.
void ActivateWindowOf(QWidget* control);

// A mouse click in the middle of a control, as the player makes it: through the control's
// window, which passes it on to whatever lies there, the way the window system's clicks come.
// A click on a window that is not active activates it first.
void Click(QWidget* control, Qt::MouseButton button = Qt::LeftButton);

// A menu item chosen with the mouse: a click on its menu in the menu bar, then on the item.
// With only a menu bar name, the click on the menu bar runs that command itself ("Подсказка").
void ChooseMenuItem(TForm1& form, const QString& menuName, const QString& itemName = {});

// A menu of the menu bar opened with a click and closed again with Escape, choosing nothing.
void OpenAndCloseMenu(TForm1& form, const QString& menuName);

// A key pressed and released on the control that holds the keyboard focus, in the active
// window.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The layout name of the control that holds the keyboard focus, "(none)" when none does.
QString FocusName();

// The first object under `root` in the accessibility tree, depth first, whose name is `name`;
// none when there is none.
QAccessibleInterface* FindNamed(QAccessibleInterface* root, const QString& name);

// The text a control shows: a label's text, a button's or a panel's caption.
QString CaptionOf(const TForm1& form, const char* name);

// The texts the grid buttons of a window row show ("." for a hidden button).
QString GridRowText(const TForm1& form, int windowRow);

// The sheet of the game as rows of nine digits ('0' for a struck cell).
QStringList SheetText(const Game& game);

// A sheet of `count` rows where every row differs from its neighbours: row r holds the digits
// r % 9 + 1 and onwards, so no two cells of a column and no two neighbours in reading order
// pair unless a test puts them there.
QStringList DistinctRows(int count);

// Puts a sheet into the game and shows it the way a loaded game is shown: a game in
// progress, the view at `topRow`, the edge rows and the scroll range settled.
void ShowSheet(TForm1& form, const QStringList& rows, int topRow);

// One modal box, as the player saw it.
struct SeenBox {
  QString Caption;
  QString Text;
  bool HasIcon = false;
  bool ApplicationModal = false;
  bool OwnedByMainWindow = false;
  QStringList Buttons;  // the buttons shown, with their access keys' '&'
  int Width = 0;
};

// Answers the program's modal message boxes while it lives: each box that appears is recorded
// and answered with the next of the given buttons (OK when the answers run out). Afterwards
// the main window becomes active again, as under a window manager.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(TForm1& form, std::vector<int> answers = {});
  ~BoxAnswerer();

  const std::vector<SeenBox>& Seen() const { return Seen_; }

 private:
  void Poll();

  TForm1& Form_;
  std::vector<int> Answers_;
  std::vector<SeenBox> Seen_;
  QTimer Timer_;
};

// Handles the program's modal dialogs while it lives: each dialog that appears goes to the next
// of the given actions, which answers it (accepting or rejecting it), and its class name is
// recorded. Afterwards the main window becomes active again.
class DialogAnswerer {
 public:
  using Action = std::function<void(QDialog&)>;

  DialogAnswerer(TForm1& form, std::vector<Action> actions);
  ~DialogAnswerer();

  const QStringList& Seen() const { return Seen_; }

 private:
  void Poll();

  TForm1& Form_;
  std::vector<Action> Actions_;
  QStringList Seen_;
  QTimer Timer_;
  bool Answering_ = false;  // an action that waits for its dialog to close is not answered again
};

// Answers a message box with one of its standard buttons.
DialogAnswerer::Action AnswerWith(QMessageBox::StandardButton answer);

// The captions of the buttons a box shows, with their access keys' '&'.
QStringList ShownButtons(const QMessageBox& box);

// A letter key (a capital letter's key code), with or without Alt, through the dialog's window
// as the window system delivers keys, so that Alt reaches the shortcuts; a button answers its
// access key with an animated click, and the dialog's closing is waited for.
void PressAccessKey(QDialog& dialog, Qt::Key key, bool withAlt);

// Types a file name (relative to the dialog's folder, or absolute) into a file dialog's name
// field and confirms it, as the player does. QFileDialog::selectFile would not do: it leaves the
// field alone while the field has the focus, which it gets whenever the dialog becomes active
// first.
DialogAnswerer::Action ChooseFile(const QString& name);

// The controls of the window whose caption does not fit the room the layout gives it, each with
// what does not fit: a label whose text needs more than its layout width even drawn as narrow as
// the label draws it, a push button whose caption and glyph overrun its face, a radio button
// whose text overruns it, a menu bar whose commands do not all stand in the bar. Empty when
// every caption shows whole.
QStringList CaptionsOutOfTheirRoom(const TForm1& form);

// The contrast ratio of two colours as the web's accessibility guidelines define it, from 1 (the
// same) to 21 (black on white).
double ContrastRatio(const QColor& one, const QColor& other);

// The colour that most pixels of the image have: the background what is drawn stands on.
QColor MostCommonColour(const QImage& image);

// The path of the folder that screenshots go to, created when missing.
QString ArtifactsFolder();

// Keeps the file dialogs' remembered folders in the user's settings apart from the tests'.
void PrepareApplication();

// The desktop file name the window tests give the application, as the program gives its own.
inline constexpr char TestDesktopFileName[] = "tsifrel-window-test";

}  // namespace tsifrel::test

// The main function of a window test: the application as the program sets it up, then the
// test object's slots.
#define TSIFREL_WINDOW_TEST_MAIN(TestObject)                                                      \
  int main(int argc, char* argv[]) {                                                              \
    QGuiApplication::setDesktopFileName(QString::fromLatin1(tsifrel::test::TestDesktopFileName)); \
    const auto application = tsifrel::CreateApplication(argc, argv);                              \
    tsifrel::test::PrepareApplication();                                                          \
    TestObject test;                                                                              \
    return QTest::qExec(&test, argc, argv);                                                       \
  }
