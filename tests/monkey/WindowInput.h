#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;
class QWindow;

namespace tsifrel::monkey {

// Mouse and keyboard input handed to Qt the way the window system hands it over, one event at a
// time and delivered at once: Qt then routes it as it does a real one. A modal window blocks
// the windows behind it, an open popup takes every mouse event (and closes on a press outside
// it), a press gives the focus to the control under it, and the shortcuts see a key first.
class WindowInput {
 public:
  // A press and a release of one button at a point of a widget (in the widget's coordinates).
  void Click(QWidget* widget, QPoint point, Qt::MouseButton button,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);

  // Two clicks in quick succession at one point.
  void DoubleClick(QWidget* widget, QPoint point, Qt::MouseButton button);

  // A key pressed and released in a window, the modifier keys pressed before it and released
  // after it.
  void Key(QWindow* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = {});

  // The text a key types without modifiers, as a keyboard gives it.
  static QString TextOf(int key);

 private:
  void Button(QWidget* widget, QPoint point, Qt::MouseButton button, bool press,
              Qt::KeyboardModifiers modifiers);

  int Timestamp_ = 1000;
};

}  // namespace tsifrel::monkey
