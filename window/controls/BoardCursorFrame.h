#pragma once

#include <QWidget>

namespace tsifrel {

// The keyboard cursor of the board as a sighted player sees it: the dotted focus rectangle over
// the cursor's cell, standing or struck, above the cell buttons and letting every click through.
class BoardCursorFrame final : public QWidget {
 public:
  explicit BoardCursorFrame(QWidget* board);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tsifrel
