#pragma once

#include <string>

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
//
// Which window an event reaches depends on the routing:
//   Direct          each event goes to the window it is meant for: the offscreen platform has
//                   no window system to decide;
//   AsWindowSystem  as an X server with a window manager decides: a key goes to the window that
//                   holds the keyboard (none: the key is lost), a click to the window that stands
//                   at its point of the screen (an open popup holds the pointer), the release to
//                   the window that had the press. Activation is the window manager's.
// Each call returns what became of its event when that was not what was meant ("" otherwise).
class WindowInput {
 public:
  enum class Routing { Direct, AsWindowSystem };
  explicit WindowInput(Routing routing) : Routing_(routing) {}

  // A press and a release of one button at a point of a widget (in the widget's coordinates).
  std::string Click(QWidget* widget, QPoint point, Qt::MouseButton button,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier);

  // Two clicks in quick succession at one point.
  std::string DoubleClick(QWidget* widget, QPoint point, Qt::MouseButton button);

  // A key pressed and released in a window, the modifier keys pressed before it and released
  // after it.
  std::string Key(QWindow* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  const QString& text = {});

  // The text a key types without modifiers, as a keyboard gives it.
  static QString TextOf(int key);

 private:
  // The window a press at the point of the widget lands on, or null when it lands on none of
  // the program's windows; `route` tells a landing elsewhere.
  QWidget* LandingOf(QWidget* widget, QPoint point, std::string& route) const;
  void Button(QWidget* window, QPoint global, Qt::MouseButton button, bool press,
              Qt::KeyboardModifiers modifiers);

  Routing Routing_;
  int Timestamp_ = 1000;
};

}  // namespace tsifrel::monkey
