#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QPointer>
#include <QString>
#include <QStringList>

#include "engine/Game.h"
#include "window/access/Accessibility.h"

class QWidget;

namespace tsifrel {

class NewsLine;

// What the player did, as far as the news after it are concerned; Open is a file read into the
// game.
enum class PlayerAction { ChooseCell, Undo, Rewrite, NewGame, Open, Scroll, Other };

// Tells a screen reader, in Russian and once, what each action of the keyboard play changed, in
// the order it happens: a first choice, a strike with both cells, the rows removed, the counters
// that changed, an undo, the rewrite, a failed pair, the view moving, the won game, no pairs left.
// And where the keyboard cursor goes.
//
// Orca voices what receives the focus, not a name change of a label: each piece of news is a
// line of text inside the board that takes the reader's focus (SetReaderFocus) and is announced
// as focused; two lines take turns, so that news follows news. A cursor move announces the
// cursor's cell button as focused, struck cells' hidden buttons included.
class AccessibleNews {
 public:
  AccessibleNews(const BoardReading& reading, const AccessibleControls& controls);

  // Before a handler runs: what the player had before it.
  void Before();
  // After it, with the controls up to date. A handler run by a button's focus entry is told
  // once that entry is over: the toolkit tells the reader of the entered button only then, and
  // the news and the focus the handler moved on come after it.
  void After(PlayerAction action);
  // The keyboard cursor has come to the button's cell; `viewMoved` when the view followed it.
  void CursorMoved(QWidget* cellButton, bool viewMoved);
  // News of the window's own: the state the player asked for, a refused key. News while the
  // window is not active (a box or a dialog has just closed) wait until it is active again,
  // after the reader has heard the window and its focus.
  void Say(const QString& text);
  // The window has become the active one.
  void WindowActivated();

  // The state of the game in a few words: the chosen digit and its place, both counters, the
  // rows in view of how many.
  QString StateText() const;

 private:
  struct Seen {
    std::string Pairs;
    std::string Rows;
    bool FirstChosen = false;
    CellRef First;
    std::int32_t TopRow = 0;
    std::int32_t LastRow = -1;
    bool HasMove = false;
    MoveRecord LastMove;
    QString PressedDigitName;
    QPointer<QWidget> Pending;  // the button that shows the pending first cell
  };
  Seen Look() const;
  // What the action changed, in words; empty when it changed nothing worth telling.
  QString News(PlayerAction action) const;
  QString ChoiceNews(const Seen& before) const;
  QString StrikeNews(const Seen& before) const;
  QString UndoNews(const Seen& before) const;
  QString RewriteNews(const Seen& before) const;
  QString CounterNews(const Seen& before) const;
  // What the handler changed that a screen reader may ask about in either play: Panel5's name,
  // UpDown1's position, the button that holds the pending cell; each told once. The toolkit
  // tells the new captions of buttons and labels itself.
  void TellChangedControls(const Seen& before);
  QWidget* PendingButton() const;
  void AfterEntry(const QString& news, const QWidget* entered);

  const BoardReading& Reading_;
  AccessibleControls Controls_;
  std::array<NewsLine*, 2> Lines_{};
  std::size_t NextLine_ = 0;
  Seen Before_;
  QPointer<QWidget> Entering_;  // the button whose focus entry runs the handler
  QStringList Held_;            // news said while the window was not active
};

}  // namespace tsifrel
