#pragma once

#include <vector>

#include <QWidget>

namespace tsifrel {

// The order in which the keyboard moves the focus through the window's controls.
//
// The Tab key visits the tab stops (push buttons, and of a group of radio buttons only the
// chosen one) through the whole window; the arrow keys visit every control that can hold the
// focus, panels included, but only among the controls that share the focused control's
// parent. Both skip hidden and disabled controls and wrap around at the ends.
class FocusOrder {
 public:
  // Controls in their order. Labels, bevels and pictures never hold the focus and are not
  // listed.
  void Append(QWidget* control) { Controls_.push_back(control); }
  const std::vector<QWidget*>& Controls() const { return Controls_; }

  // The tab stop after (or before) `from`, which may be a control outside the order; nullptr
  // when no control can take the focus.
  QWidget* NextTabStop(const QWidget* from, bool forward) const;

  // The control after (or before) `from` among its siblings; nullptr when `from` is not in
  // the order. May be `from` itself when no sibling can take the focus.
  QWidget* NextSibling(const QWidget* from, bool forward) const;

  static bool CanFocus(const QWidget* control);
  static bool IsTabStop(const QWidget* control);

 private:
  template <typename Accept>
  QWidget* Next(const QWidget* from, bool forward, Accept accept) const;

  std::vector<QWidget*> Controls_;
};

}  // namespace tsifrel
