#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include <QPointer>
#include <QString>
#include <QStringList>

#include "engine/Game.h"
#include "window/access/Accessibility.h"

class QWidget;

namespace tsifrel {

class NewsLine;

// What the player did, as far as the news after it are concerned.
enum class PlayerAction {
  ChooseCell,
  Undo,
  Rewrite,
  NewGame,
  Open,  // a file read into the game
  Save,  // the game written to a file
  Scroll,
  Other
};

// What a handler did, for the news: its action, and the file of a save or an open. A handler's
// work that only acted returns the action alone, which converts.
struct Done {
  Done(PlayerAction action = PlayerAction::Other, QString file = {})
      : Action(action), File(std::move(file)) {}

  PlayerAction Action;
  QString File;
};

// Tells a screen reader, in Russian and once, what each action of the keyboard play changed, in
// the order it happens, and where the keyboard cursor goes: a first choice, a strike with both
// digits and the rows it removed, the counters, a pair refused and why, an undo, the rewrite,
// a new game, a saved or opened game, the won game, no pairs left.
//
// Orca voices what receives the focus: each piece of news is the name of a line inside the board
// that takes the reader's focus (SetReaderFocus) and is announced as focused. The lines have no
// role a reader would name, so that the player hears the news alone. Two lines take turns, so
// that the same news twice is heard twice. The news of one step are joined and told once the
// step is over, after the toolkit has told the reader of any focus the step moved, and only
// while the window is active: news while a box or a dialog is open wait until it has closed.
class AccessibleNews {
 public:
  AccessibleNews(const BoardReading& reading, const AccessibleControls& controls);

  // Before a handler runs: what the player had before it.
  void Before();
  // After it, with the controls up to date.
  void After(const Done& done);
  // News of the window's own: a cursor's move, the state the player asked for, a refused key.
  void Say(const QString& text);
  // The cursor's cell is to be told with the news of the step, in the keyboard play while the
  // board holds the focus: the board has taken the focus (after the board's name when the player
  // came by Tab), or a command has put the cursor on a cell (the hint's first).
  void TellCursorCell(bool withBoardName);
  // The window has become the active one: what waited is told.
  void WindowActivated();

 private:
  struct Seen {
    std::string Pairs;
    std::string Rows;
    bool InProgress = false;
    bool FirstChosen = false;
    CellRef First;
    Cell FirstDigit = 0;
    std::int32_t TopRow = 0;
    std::int32_t LastRow = -1;
    bool HasMove = false;
    MoveRecord LastMove;
    QString PressedDigitName;
    QPointer<QWidget> Pending;  // the button that shows the pending first cell
  };
  Seen Look() const;
  // What the action changed, in words; empty when it changed nothing worth telling.
  QString News(const Done& done) const;
  QString ChoiceNews() const;
  QString StrikeNews() const;
  QString UndoNews() const;
  QString RewriteNews() const;
  QString NewGameNews() const;
  // What the handler changed that a screen reader may ask about in either play: Panel5's name,
  // UpDown1's position, the button that holds the pending cell; each told once. The toolkit
  // tells the new captions of buttons and labels itself.
  void TellChangedControls();
  QWidget* PendingButton() const;
  // Tells what waits, once the step is over and the window is active.
  void TellLater();
  void Tell();

  const BoardReading& Reading_;
  AccessibleControls Controls_;
  std::array<NewsLine*, 2> Lines_{};
  std::size_t NextLine_ = 0;
  Seen Before_;
  QPointer<QWidget> Entering_;  // the button whose focus entry runs the handler
  QStringList Waiting_;         // news not told yet
  bool CursorOwed_ = false;     // the cursor's cell is to be told after them
  bool BoardNamed_ = false;     // and the board's name before it
  bool TellPosted_ = false;
};

}  // namespace tsifrel
