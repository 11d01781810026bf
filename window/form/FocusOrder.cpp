/*
 * Walks the listed controls as a ring from a given control. It skips disabled or hidden ones and
 * returns the first that a test accepts: tab stops for Tab, and controls with the starting
 * control's parent for the arrow keys.
 */
#include "window/form/FocusOrder.h"

#include <algorithm>

#include <QRadioButton>

namespace tsifrel {

bool FocusOrder::CanFocus(const QWidget* control) {
  // Uses isVisibleTo the window rather than isVisible, so a control still counts while its window
  // itself is hidden.
  return control->isEnabled() && control->isVisibleTo(control->window());
}

bool FocusOrder::IsTabStop(const QWidget* control) {
  if ((control->focusPolicy() & Qt::TabFocus) == 0) {
    return false;
  }
  const auto* radio = qobject_cast<const QRadioButton*>(control);
  // A radio button is a tab stop only while it is checked.
  return radio == nullptr || radio->isChecked();
}

template <typename Accept>
QWidget* FocusOrder::Next(const QWidget* from, bool forward, Accept accept) const {
  const auto count = static_cast<std::ptrdiff_t>(Controls_.size());
  if (count == 0) {
    return nullptr;
  }
  const auto found = std::find(Controls_.begin(), Controls_.end(), from);
  // From outside the order, the walk starts just before the first control or after the last.
  std::ptrdiff_t index = forward ? count - 1 : 0;
  if (found != Controls_.end()) {
    index = found - Controls_.begin();
  }
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    // With 4 controls, going back from index 0 gives (0 + 4 - 1) % 4 = 3. From outside the order,
    // the forward walk starts at 3 and reaches 0 first.
    index = forward ? (index + 1) % count : (index + count - 1) % count;
    QWidget* control = Controls_[static_cast<std::size_t>(index)];
    if (CanFocus(control) && accept(control)) {
      return control;
    }
  }
  return nullptr;
}

QWidget* FocusOrder::NextTabStop(const QWidget* from, bool forward) const {
  return Next(from, forward, [](const QWidget* control) { return IsTabStop(control); });
}

QWidget* FocusOrder::NextSibling(const QWidget* from, bool forward) const {
  // A control outside the order has no siblings to walk.
  if (from == nullptr || std::find(Controls_.begin(), Controls_.end(), from) == Controls_.end()) {
    return nullptr;
  }
  const QWidget* parent = from->parentWidget();
  return Next(from, forward,
              [parent](const QWidget* control) { return control->parentWidget() == parent; });
}

}  // namespace tsifrel
