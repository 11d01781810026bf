#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QColor>
#include <QMainWindow>
#include <QPointer>

#include "engine/BoardCursor.h"
#include "engine/Game.h"
#include "savegame/SaveCommands.h"
#include "window/access/AccessibleNews.h"
#include "window/desktop/MainWindowSize.h"
#include "window/form/FocusOrder.h"

class QAction;
class QLabel;

namespace tsifrel {

class BevelFrame;
class BoardCursorFrame;
class CellButton;
class CellGrid;
class HelpViewer;
class Label;
class Panel;
class PushButton;
class RadioButton;
class UpDown;

// Form1, the program's one window: the board with its cell buttons and the spin control that
// scrolls it, the rewrite and Undo buttons, the pressed-digit panel, the counters, the main
// menu, and three panels that lie over the board while shown (the victory banner, the About
// panel and the background settings).
//
// All game state lives in the Game; the window keeps none of it. Each handler is the engine
// call of its event with the window's own part around it (the hourglass, the focus), followed
// by SyncControls. The engine reaches the window through the WindowLink it implements.
//
// The keyboard play ("Игра с клавиатуры", on at start when a screen reader runs) makes the board
// one stop of the Tab order with a cursor over the sheet, and no control acts because the focus
// entered it; Space and Enter act instead (FormKeyboard.cpp).
class TForm1 final : public QMainWindow, public WindowLink, public BoardReading {
  Q_OBJECT

 public:
  static constexpr int ClientWidth = ClientAreaSize.width();
  static constexpr int ClientHeight = ClientAreaSize.height();
  // Where the window's outer frame opens, when the screen has room for it there.
  static constexpr QPoint DesignedPosition{345, 107};

  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The game behind the window, for tests and benchmarks that set up a position directly.
  Game& GameState() { return Game_; }
  const Game& GameState() const { return Game_; }

  // The saved-game commands of the window, with the SAVEGAME folder of the start-up.
  const SaveCommands& SavedGames() const { return SavedGames_; }

  // Brings every control that the game procedures change up to date with the game's state:
  // the counters, Panel5, Button221, BitBtn1, N7, the banner, UpDown1, the level items and
  // the edge buttons. The grid buttons follow the game only through BoardShown.
  void SyncControls();

  // The client area, in which the layout places the window's controls.
  QWidget* ClientArea() const { return Client_; }

  // The keyboard play, and the cursor's cell while it is on.
  void SetKeyboardPlay(bool on);
  bool KeyboardPlay() const override { return KeyboardPlay_; }
  CellRef Cursor() const { return Cursor_; }

  // ---- BoardReading ----
  const Game& ShownGame() const override { return Game_; }
  CellRef KeyboardCursor() const override { return Cursor_; }
  QWidget* ButtonOfCell(int boardRow, int col) const override;
  // No box or dialog of the window is open and none of its handlers is running: while one is,
  // the window takes no input, not even a screen reader's press.
  bool TakesInput() const override;

  // ---- WindowLink ----
  void BoardShown() override;
  void Message(const UiText& caption, const UiText& text) override;
  Answer Question(const UiText& caption, const UiText& text) override;
  std::optional<std::filesystem::path> ChooseSaveFile(
      const std::filesystem::path& startFolder) override;
  std::optional<std::filesystem::path> ChooseOpenFile(
      const std::filesystem::path& startFolder) override;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // ---- Building the layout (FormLayout.cpp, FormMenu.cpp) ----
  void CreateFrameAndCounters();
  void CreateGameControls();
  void CreateBoard();
  void CreateBanner();
  void CreateAboutPanel();
  void CreateSettingsPanel();
  void CreateMenu();
  void OnCommand(QAction* item, const std::function<void()>& handler);
  void CreateFocusOrder();

  // ---- Handlers (Unit1.cpp) ----
  void FormCreate();
  void StartUp();
  void FormActivate();
  void FormCloseQuery(QCloseEvent* event);
  void N2Click();
  void LevelItemClick(int level);
  void N3Click();
  void N4Click();
  void N6Click();
  void N7Click();
  void Button221Enter();
  void BitBtn1Enter();
  void Button11Enter(const CellButton* button);
  void Button1Enter(const CellButton* button);
  void UpDown1ArrowClicked(Arrow arrow);
  // The rewrite and undo themselves, for their buttons and for the keys of the keyboard play.
  void Rewrite();
  void Undo();

  // Runs the work of a handler, which says what the player did: under the hourglass when the
  // operation may take a while, with the controls brought up to date afterwards. An error that
  // escapes the work is shown in the error box; the game procedures leave the game as it was
  // when they fail, so the window goes on with that game. False when the work failed, or when
  // the window took no input (TakesInput) and the work did not run.
  enum class Busy { No, Hourglass };
  bool RunHandler(Busy busy, const std::function<Done()>& work);
  void ShowError(const QString& text);

  // ---- Handlers of the help, About and background panels (FormPanels.cpp) ----
  void N10Click();
  void N12Click();
  void N14Click();
  void Panel7Exit();
  void Panel8Exit();
  void Label21Click();
  void RadioButton1Click();
  void RadioButton2Click();

  // ---- Mouse and keyboard (FormInput.cpp) ----
  void WatchControls();
  bool HandleNavigationKey(QWidget* focused, const QKeyEvent& key);
  bool HandleStateKey(const QKeyEvent& key);
  void ParkFocusOnPanel5();
  void MoveFocus(QWidget* control);
  void HidePanelsTheFocusLeft();

  // ---- The keyboard play (FormKeyboard.cpp) ----
  void CreateKeyboardPlay();
  bool HandleKeyboardPlayKey(QWidget* focused, const QKeyEvent& key);
  bool EntryActs(const PushButton* button) const;
  void MoveCursor(CursorMove move);
  void MoveCursorTo(CellRef to);
  void JumpToStandingDigit(DigitJump jump);
  void ChooseCursorCell();
  void UndoByKey();
  void PutCursorOnHint();
  void FocusBoard();
  void PutCursorOn(const CellButton* button);
  void KeepCursorInView();
  void ShowCursor();
  QWidget* CursorButton() const;
  void AfterHandler(PlayerAction action);

  // ---- The window's place on the screen (FormPlacement.cpp) ----
  void PlaceOnScreen();
  void KeepFrameOnScreen();

  Game Game_{*this};
  SaveCommands SavedGames_{Game_, *this};
  bool Activated_ = false;
  bool HandlerRunning_ = false;
  bool StartedUp_ = false;
  FocusOrder Focus_;
  QPointer<QWidget> FocusChild_;             // the window's focus child when the panels last looked
  const QWidget* PressedControl_ = nullptr;  // the control whose press is giving it the focus
  bool PressedControlHidden_ = false;        // and whether that hid it

  QWidget* Client_ = nullptr;

  // ---- Controls, by their layout names ----
  BevelFrame* Bevel1 = nullptr;
  BevelFrame* Bevel2 = nullptr;
  Label* Label1 = nullptr;
  Label* Label2 = nullptr;
  Label* Label3 = nullptr;
  Label* Label4 = nullptr;

  UpDown* UpDown1 = nullptr;
  PushButton* Button221 = nullptr;
  Panel* Panel5 = nullptr;
  PushButton* BitBtn1 = nullptr;

  Panel* Panel2 = nullptr;
  Panel* Panel1 = nullptr;
  QLabel* Image1 = nullptr;
  CellGrid* StringGrid1 = nullptr;
  Panel* Panel3 = nullptr;
  Panel* Panel4 = nullptr;
  std::array<std::array<CellButton*, ColumnCount>, ViewRowCount> GridButtons{};
  std::array<CellButton*, ColumnCount> TopEdgeButtons{};
  std::array<CellButton*, ColumnCount> BottomEdgeButtons{};

  Panel* Panel6 = nullptr;

  Panel* Panel7 = nullptr;
  Label* Label21 = nullptr;
  PushButton* BitBtn2 = nullptr;

  Panel* Panel8 = nullptr;
  RadioButton* RadioButton2 = nullptr;
  RadioButton* RadioButton1 = nullptr;
  PushButton* BitBtn3 = nullptr;
  QColor LastGridColour_{Qt::black};

  QAction* N7 = nullptr;
  QAction* KeyboardPlayItem = nullptr;
  bool KeyboardPlay_ = false;
  CellRef Cursor_;
  FocusOrder KeyboardFocus_;  // the Tab order of the keyboard play
  BoardCursorFrame* CursorFrame_ = nullptr;
  std::array<QAction*, MaxLevel> LevelItems{};  // N16, N21, N31, N41, N51

  HelpViewer* Help_ = nullptr;

  // What assistive technology is told after each handler (AccessibleNews.h).
  std::unique_ptr<AccessibleNews> News_;
};

}  // namespace tsifrel
