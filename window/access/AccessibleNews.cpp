#include "window/access/AccessibleNews.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "engine/BoardCells.h"
#include "engine/PairCount.h"
#include "window/access/AccessibleTexts.h"
#include "window/controls/CellButton.h"
#include "window/controls/PushButton.h"

namespace tsifrel {

// A line of news: a widget of no size that is never shown; the reader hears its text when it
// takes the reader's focus.
class NewsLine final : public QWidget {
 public:
  explicit NewsLine(QWidget* board) : QWidget(board) {
    setObjectName(QStringLiteral("NewsLine"));
    setFocusPolicy(Qt::NoFocus);
    hide();
  }
};

namespace {

class NewsLineAccessible final : public QAccessibleWidget {
 public:
  NewsLineAccessible(NewsLine* line, const BoardReading& reading)
      : QAccessibleWidget(line, QAccessible::StaticText), Reading_(reading) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = ReaderFocus(&Reading_) == widget();
    return state;
  }

 private:
  const BoardReading& Reading_;
};

void TellFocus(QWidget* object) {
  QAccessibleEvent event(object, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

QString Joined(const QStringList& parts) {
  QStringList kept;
  for (const QString& part : parts) {
    if (!part.isEmpty()) {
      kept << part;
    }
  }
  return kept.join(QStringLiteral(". "));
}

QString NameOf(QWidget* control) {
  QAccessibleInterface* described = QAccessible::queryAccessibleInterface(control);
  return described == nullptr ? QString() : described->text(QAccessible::Name);
}

void TellChecked(QWidget* control) {
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(control, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

AccessibleNews::AccessibleNews(const BoardReading& reading, const AccessibleControls& controls)
    : Reading_(reading), Controls_(controls) {
  for (NewsLine*& line : Lines_) {
    line = new NewsLine(controls.Board);
    auto* described = new NewsLineAccessible(line, reading);
    QAccessible::registerAccessibleInterface(described);
  }
  Before_ = Look();
}

AccessibleNews::Seen AccessibleNews::Look() const {
  const Game& game = Reading_.ShownGame();
  Seen seen{.Pairs = game.Controls.Label2,
            .Rows = game.Controls.Label4,
            .FirstChosen = game.FirstChosen,
            .First = game.FirstCell,
            .TopRow = game.TopRow,
            .LastRow = game.LastRow(),
            .HasMove = !game.History.empty(),
            .LastMove = {},
            .PressedDigitName = PressedDigitText(game),
            .Pending = PendingButton()};
  if (seen.HasMove) {
    seen.LastMove = game.History.back();
  }
  return seen;
}

void AccessibleNews::Before() {
  Before_ = Look();
  auto* button = qobject_cast<PushButton*>(QApplication::focusWidget());
  Entering_ = button != nullptr && button->Entering() ? button : nullptr;
}

void AccessibleNews::After(PlayerAction action) {
  if (!QAccessible::isActive()) {
    return;
  }
  TellChangedControls(Before_);
  const QString news = Reading_.KeyboardPlay() ? News(action) : QString();
  if (Entering_ == nullptr) {
    Say(news);
    return;
  }
  QTimer::singleShot(0, Controls_.Board,
                     [this, news, entered = Entering_] { AfterEntry(news, entered); });
}

QString AccessibleNews::News(PlayerAction action) const {
  const Game& game = Reading_.ShownGame();
  const Seen& before = Before_;
  switch (action) {
    case PlayerAction::ChooseCell:
      return ChoiceNews(before);
    case PlayerAction::Undo:
      return UndoNews(before);
    case PlayerAction::Rewrite:
      return RewriteNews(before);
    case PlayerAction::NewGame:
      return game.GameInProgress()
                 ? Joined({QStringLiteral("Новая игра, уровень %1").arg(game.Level),
                           RowsInViewText(game)})
                 : QString();
    case PlayerAction::Open:
      return game.GameInProgress() ? Joined({QStringLiteral("Игра открыта"), PairsText(game),
                                             RowsText(game), RowsInViewText(game)})
                                   : QString();
    case PlayerAction::Scroll:
      return game.TopRow != before.TopRow ? RowsInViewText(game) : QString();
    case PlayerAction::Other:
      break;
  }
  return {};
}

void AccessibleNews::AfterEntry(const QString& news, const QWidget* entered) {
  if (!news.isEmpty()) {
    Say(news);
  } else if (QWidget* focused = QApplication::focusWidget();
             focused != nullptr && focused != entered) {
    TellFocus(focused);
  }
}

QString AccessibleNews::ChoiceNews(const Seen& before) const {
  const Game& game = Reading_.ShownGame();
  if (game.PairsStruck() != ReadCounter(before.Pairs)) {
    return StrikeNews(before);
  }
  if (!game.FirstChosen) {
    return {};
  }
  const QString chosen = DigitAtText(game.At(game.FirstCell), game.FirstCell);
  if (before.FirstChosen && before.First == game.FirstCell) {
    return QStringLiteral("Уже выбрана %1").arg(chosen);
  }
  if (before.FirstChosen && before.First.Row <= game.LastRow()) {
    return QStringLiteral("Не пара с %1. Выбрана %2")
        .arg(DigitAtText(game.At(before.First), before.First), chosen);
  }
  return QStringLiteral("Выбрана %1").arg(chosen);
}

QString AccessibleNews::StrikeNews(const Seen& before) const {
  const Game& game = Reading_.ShownGame();
  QStringList parts;
  if (!game.History.empty()) {
    const MoveRecord& move = game.History.back();
    parts << QStringLiteral("Вычеркнуты %1 и %2")
                 .arg(DigitAtText(move.FirstDigit, {move.FirstRow, move.FirstCol}),
                      DigitAtText(move.SecondDigit, {move.SecondRow, move.SecondCol}));
  } else {
    parts << QStringLiteral("Пара вычеркнута");
  }
  const std::int32_t removed = game.RowsRemoved() - ReadCounter(before.Rows);
  if (removed > 0) {
    parts << QStringLiteral("Убрано строк: %1").arg(removed);
  }
  parts << CounterNews(before);
  if (game.LastRow() < 0) {
    parts << QStringLiteral("ПОБЕДА");
    return Joined(parts);
  }
  if (game.TopRow != before.TopRow) {
    parts << RowsInViewText(game);
  }
  if (CountPairs(game.Sheet).Count == 0) {
    parts << QStringLiteral("Пар больше нет");
  }
  return Joined(parts);
}

QString AccessibleNews::UndoNews(const Seen& before) const {
  const Game& game = Reading_.ShownGame();
  if (!before.HasMove || game.PairsStruck() == ReadCounter(before.Pairs)) {
    return {};
  }
  const MoveRecord& move = before.LastMove;
  return Joined({QStringLiteral("Ход отменён, вернулись %1 и %2")
                     .arg(DigitAtText(move.FirstDigit, {move.FirstRow, move.FirstCol}),
                          DigitAtText(move.SecondDigit, {move.SecondRow, move.SecondCol})),
                 CounterNews(before),
                 game.TopRow != before.TopRow ? RowsInViewText(game) : QString()});
}

QString AccessibleNews::RewriteNews(const Seen& before) const {
  const Game& game = Reading_.ShownGame();
  if (game.LastRow() == before.LastRow && game.History.empty() == !before.HasMove &&
      game.TopRow == before.TopRow) {
    return {};
  }
  const std::int64_t standing = CountStandingCells(
      CellsOf(game.Sheet), static_cast<std::int64_t>(game.Sheet.size()) * ColumnCount);
  QStringList parts{QStringLiteral("Переписано цифр: %1").arg(standing / 2),
                    QStringLiteral("строк: %1").arg(game.LastRow() + 1), RowsInViewText(game)};
  if (CountPairs(game.Sheet).Count == 0) {
    parts << QStringLiteral("Пар больше нет");
  }
  return Joined(parts);
}

QString AccessibleNews::CounterNews(const Seen& before) const {
  const Game& game = Reading_.ShownGame();
  QStringList parts;
  if (game.Controls.Label2 != before.Pairs) {
    parts << PairsText(game);
  }
  if (game.Controls.Label4 != before.Rows) {
    parts << RowsText(game);
  }
  return parts.join(QStringLiteral(", "));
}

QString AccessibleNews::StateText() const {
  const Game& game = Reading_.ShownGame();
  return Joined({PressedDigitText(game), PairsText(game), RowsText(game), RowsInViewText(game)});
}

void AccessibleNews::CursorMoved(QWidget* cellButton, bool viewMoved) {
  if (!QAccessible::isActive()) {
    return;
  }
  if (viewMoved) {
    Say(Joined({NameOf(cellButton), RowsInViewText(Reading_.ShownGame())}));
    return;
  }
  SetReaderFocus(&Reading_, cellButton);
  TellFocus(cellButton);
}

void AccessibleNews::TellChangedControls(const Seen& before) {
  const Seen now = Look();
  if (now.PressedDigitName != before.PressedDigitName) {
    QAccessibleEvent event(Controls_.PressedDigit, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
  if (now.TopRow != before.TopRow || now.LastRow != before.LastRow) {
    QAccessibleValueChangeEvent value(Controls_.Scroll, now.TopRow);
    QAccessible::updateAccessibility(&value);
    QAccessibleEvent description(Controls_.Scroll, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
  }
  if (now.Pending != before.Pending) {
    // A struck cell's button is hidden with its cell: its hiding says it all.
    if (before.Pending != nullptr && !before.Pending->isHidden()) {
      TellChecked(before.Pending);
    }
    if (now.Pending != nullptr) {
      TellChecked(now.Pending);
    }
  }
}

// The cell button that shows the pending first cell, in the grid or in an edge row.
QWidget* AccessibleNews::PendingButton() const {
  const Game& game = Reading_.ShownGame();
  if (!game.FirstChosen) {
    return nullptr;
  }
  const int boardRow = BoardRowOf(game, game.FirstCell.Row);
  if (!BoardCellAt(game, boardRow, game.FirstCell.Col).Pending) {
    return nullptr;
  }
  for (CellButton* button : Controls_.Board->findChildren<CellButton*>()) {
    if (button->WindowRow() == boardRow && button->Col() == game.FirstCell.Col) {
      return button->isHidden() ? nullptr : button;
    }
  }
  return nullptr;
}

void AccessibleNews::Say(const QString& text) {
  if (text.isEmpty() || !QAccessible::isActive()) {
    return;
  }
  if (!Controls_.Board->isActiveWindow()) {
    Held_ << text;
    return;
  }
  NewsLine* line = Lines_[NextLine_];
  NextLine_ = (NextLine_ + 1) % Lines_.size();
  line->setAccessibleName(text);
  SetReaderFocus(&Reading_, line);
  TellFocus(line);
}

void AccessibleNews::WindowActivated() {
  if (Held_.isEmpty()) {
    return;
  }
  // Once the activation is over: the toolkit tells the reader of the window and its focus first.
  QTimer::singleShot(0, Controls_.Board, [this] {
    const QString held = Held_.join(QStringLiteral(". "));
    Held_.clear();
    Say(held);
  });
}

}  // namespace tsifrel
