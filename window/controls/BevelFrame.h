#pragma once

#include <QWidget>

namespace tsifrel {

// A lowered bevel drawn on its parent: a box around its whole area, or a single line along its
// top or bottom edge. It takes no input and lies beneath the parent's other controls.
class BevelFrame final : public QWidget {
  Q_OBJECT

 public:
  enum class Shape { Box, TopLine, BottomLine };

  BevelFrame(Shape shape, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Shape Shape_;
};

}  // namespace tsifrel
