/*
 * Hands mouse and key events straight to Qt's window-system entry points, qt_handleMouseEvent and
 * qt_handleKeyEvent. LandingOf chooses the window a click reaches, and Key chooses the window that
 * holds the keyboard. Each event carries a timestamp from Timestamp_ that grows by one per event
 * and jumps by 2000 after every click. Within a double click the timestamps therefore lie close
 * together, while separate clicks are never read as one. Each public call returns a route text
 * that is empty when the event reached the window it was meant for.
 */
#include "WindowInput.h"

#include <utility>

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace tsifrel::monkey {
namespace {

// Past the double-click interval of every platform theme.
constexpr int SeparateClicks = 2000;

std::string NameOf(const QWidget* window) {
  const QString name = window->objectName();
  // An empty object name falls back to the class name.
  return name.isEmpty() ? std::string(window->metaObject()->className()) : name.toStdString();
}

// The program's top-level widget of a window of the window system.
const QWidget* WidgetOf(const QWindow* window) {
  // A linear scan of the top-level widgets. Null when the window belongs to none of them.
  for (const QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowHandle() == window) {
      return top;
    }
  }
  return nullptr;
}

}  // namespace

QWidget* WindowInput::LandingOf(QWidget* widget, QPoint point, std::string& route) const {
  QWidget* meant = widget->window();
  if (Routing_ == Routing::Direct) {
    // Direct routing always takes the widget's own top-level window and leaves route empty.
    return meant;
  }
  const QPoint global = widget->mapToGlobal(point);
  // An open popup wins over the window under the point, as it holds the pointer.
  QWidget* lands = QApplication::activePopupWidget();
  if (lands == nullptr) {
    lands = QApplication::topLevelAt(global);
  }
  if (lands == nullptr) {
    route = "lost: none of the program's windows at " + std::to_string(global.x()) + "," +
            std::to_string(global.y());
  } else if (lands != meant) {
    route = "lands on " + NameOf(lands);
  }
  return lands;
}

void WindowInput::Button(QWidget* top, QPoint global, Qt::MouseButton button, bool press,
                         Qt::KeyboardModifiers modifiers) {
  QWindow* window = top->windowHandle();
  if (window == nullptr) {
    return;
  }
  const QPointF local = top->mapFromGlobal(QPointF(global));
  // The press reports the button as held and the release reports none. Each event takes the next
  // timestamp.
  qt_handleMouseEvent(
      window, local, QPointF(global), press ? Qt::MouseButtons(button) : Qt::NoButton, button,
      press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, modifiers, ++Timestamp_);
}

std::string WindowInput::Click(QWidget* widget, QPoint point, Qt::MouseButton button,
                               Qt::KeyboardModifiers modifiers) {
  std::string route;
  // What the press does may close the window, or delete the widget with its popup; the release
  // goes to the window that had the press, at the same point of the screen.
  const QPoint global = widget->mapToGlobal(point);
  // QPointer turns null if the press deletes the window, so the release is then skipped rather
  // than sent to a deleted widget.
  const QPointer<QWidget> top(LandingOf(widget, point, route));
  if (top) {
    Button(top, global, button, true, modifiers);
  }
  if (top) {
    Button(top, global, button, false, modifiers);
  }
  // Moves the clock 2000 past the release, so the next click's press is not seen as the second
  // half of a double click.
  Timestamp_ += SeparateClicks;
  return route;
}

std::string WindowInput::DoubleClick(QWidget* widget, QPoint point, Qt::MouseButton button) {
  std::string route;
  const QPoint global = widget->mapToGlobal(point);
  const QPointer<QWidget> top(LandingOf(widget, point, route));
  // Four button events one timestamp apart. A window deleted on the way ends the sequence at once.
  for (int click = 0; click < 2 && top; ++click) {
    Button(top, global, button, true, Qt::NoModifier);
    if (top) {
      Button(top, global, button, false, Qt::NoModifier);
    }
  }
  Timestamp_ += SeparateClicks;
  return route;
}

QString WindowInput::TextOf(int key) {
  switch (key) {
    case Qt::Key_Tab:
      return QStringLiteral("\t");
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QStringLiteral("\r");
    case Qt::Key_Escape:
      return QString(QChar(27));
    case Qt::Key_Space:
      return QStringLiteral(" ");
    case Qt::Key_Backspace:
      return QString(QChar(8));
    default:
      break;
  }
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z) ||
      (key >= 0x410 && key <= 0x42f)) {
    // Key codes of these ranges equal the character codes, so A gives "a" and 5 gives "5".
    return QString(QChar(key)).toLower();
  }
  return {};
}

std::string WindowInput::Key(QWindow* window, int key, Qt::KeyboardModifiers modifiers,
                             const QString& text) {
  std::string route;
  QPointer<QWindow> target(window);
  // Under Direct routing the key goes to the given window.
  if (Routing_ == Routing::AsWindowSystem) {
    // An open popup holds the keyboard; else the window the window manager made active has it.
    QWindow* holder = QGuiApplication::focusWindow();
    if (const QWidget* popup = QApplication::activePopupWidget()) {
      holder = popup->windowHandle();
    }
    // With no window holding the keyboard, no event at all is sent.
    if (holder == nullptr) {
      return "lost: none of the program's windows has the keyboard";
    }
    if (holder != window) {
      const QWidget* widget = WidgetOf(holder);
      route = "goes to " + (widget != nullptr ? NameOf(widget) : std::string("another window"));
    }
    target = holder;
  }
  const auto send = [&target, this](QEvent::Type type, int code, Qt::KeyboardModifiers held,
                                    const QString& typed) {
    // A window that is deleted by an earlier event of the sequence just misses the rest. The
    // timestamp still advances for every step.
    if (target) {
      qt_handleKeyEvent(target, type, code, held, typed, false, 1);
    }
    ++Timestamp_;
  };
  Qt::KeyboardModifiers held = Qt::NoModifier;
  const std::pair<Qt::KeyboardModifier, int> modifierKeys[] = {
      {Qt::ShiftModifier, Qt::Key_Shift},
      {Qt::ControlModifier, Qt::Key_Control},
      {Qt::AltModifier, Qt::Key_Alt}};
  for (const auto& [modifier, code] : modifierKeys) {
    // A modifier that is itself the key pressed, for example Alt with AltModifier, is not pressed
    // a second time.
    if (modifiers.testFlag(modifier) && key != code) {
      send(QEvent::KeyPress, code, held, {});
      // Each modifier's press carries the ones already held. Ctrl+Shift+A thus sends Shift with no
      // modifier held, then Control with Shift held, then A with both.
      held |= modifier;
    }
  }
  send(QEvent::KeyPress, key, modifiers, text);
  send(QEvent::KeyRelease, key, modifiers, text);
  // Releases run in the same order, Shift first. Each release carries only the modifiers still
  // held, so the last one carries none.
  for (const auto& [modifier, code] : modifierKeys) {
    if (held.testFlag(modifier)) {
      held &= ~Qt::KeyboardModifiers(modifier);
      send(QEvent::KeyRelease, code, held, {});
    }
  }
  return route;
}

}  // namespace tsifrel::monkey
