/*
 * Blocked when a modal widget is active and is not the control's own window.
 */
#include "window/controls/ModalBlock.h"

#include <QApplication>
#include <QWidget>

namespace tsifrel {

bool BlockedByABox(const QWidget& control) {
  const QWidget* box = QApplication::activeModalWidget();
  return box != nullptr && box != control.window();
}

}  // namespace tsifrel
