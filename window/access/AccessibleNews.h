#pragma once

#include <array>
#include <optional>

#include <QPointer>
#include <QString>

#include "engine/Game.h"

class QWidget;

namespace tsifrel {

class CellButton;
class Panel;
class TForm1;
class UpDown;

// Tells assistive technology what a handler changed on the board, once the controls are up to
// date: Panel5's new name, UpDown1's new position, which cell button holds the pending first
// cell, and the new name of the control that holds the focus. The names of the other cell
// buttons change with every repaint and scroll as well, but they are read when the player
// comes to them; announcing all of them would drown the screen reader.
class AccessibleNews {
 public:
  explicit AccessibleNews(TForm1& form);

  void ControlsSynced();

 private:
  CellButton* PendingButton() const;

  const Game& Game_;
  Panel* Panel5_;
  UpDown* UpDown1_;
  std::array<std::array<CellButton*, ColumnCount>, ViewRowCount + 2> Buttons_{};

  QString Panel5Name_;
  std::optional<std::pair<int, int>> Range_;
  QPointer<CellButton> Pending_;
  QPointer<QWidget> Focused_;
  QString FocusedName_;
};

}  // namespace tsifrel
