/*
 * Lets the radio button handle a double click, then emits DoubleClicked for the left button.
 */
#include "window/controls/RadioButton.h"

#include <QMouseEvent>

namespace tsifrel {

void RadioButton::mouseDoubleClickEvent(QMouseEvent* event) {
  QRadioButton::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) {
    emit DoubleClicked();
  }
}

}  // namespace tsifrel
