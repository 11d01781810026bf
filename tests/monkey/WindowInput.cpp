#include "WindowInput.h"

#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace tsifrel::monkey {
namespace {

// Past the double-click interval of every platform theme.
constexpr int SeparateClicks = 2000;

}  // namespace

void WindowInput::Button(QWidget* widget, QPoint point, Qt::MouseButton button, bool press,
                         Qt::KeyboardModifiers modifiers) {
  QWidget* top = widget->window();
  QWindow* window = top->windowHandle();
  if (window == nullptr) {
    return;
  }
  const QPointF local = widget->mapTo(top, QPointF(point));
  const QPointF global = top->mapToGlobal(local);
  qt_handleMouseEvent(window, local, global, press ? Qt::MouseButtons(button) : Qt::NoButton,
                      button, press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                      modifiers, ++Timestamp_);
}

void WindowInput::Click(QWidget* widget, QPoint point, Qt::MouseButton button,
                        Qt::KeyboardModifiers modifiers) {
  // What the press does may close the window, or delete the widget with its popup.
  const QPointer<QWidget> target(widget);
  const QPoint inWindow = widget->mapTo(widget->window(), point);
  const QPointer<QWidget> top(widget->window());
  Button(widget, point, button, true, modifiers);
  if (target) {
    Button(target, point, button, false, modifiers);
  } else if (top) {
    Button(top, inWindow, button, false, modifiers);
  }
  Timestamp_ += SeparateClicks;
}

void WindowInput::DoubleClick(QWidget* widget, QPoint point, Qt::MouseButton button) {
  const QPointer<QWidget> target(widget);
  for (int click = 0; click < 2 && target; ++click) {
    Button(target, point, button, true, Qt::NoModifier);
    if (target) {
      Button(target, point, button, false, Qt::NoModifier);
    }
  }
  Timestamp_ += SeparateClicks;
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
    return QString(QChar(key)).toLower();
  }
  return {};
}

void WindowInput::Key(QWindow* window, int key, Qt::KeyboardModifiers modifiers,
                      const QString& text) {
  const QPointer<QWindow> target(window);
  const auto send = [&target, this](QEvent::Type type, int code, Qt::KeyboardModifiers held,
                                    const QString& typed) {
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
    if (modifiers.testFlag(modifier) && key != code) {
      send(QEvent::KeyPress, code, held, {});
      held |= modifier;
    }
  }
  send(QEvent::KeyPress, key, modifiers, text);
  send(QEvent::KeyRelease, key, modifiers, text);
  for (const auto& [modifier, code] : modifierKeys) {
    if (held.testFlag(modifier)) {
      held &= ~Qt::KeyboardModifiers(modifier);
      send(QEvent::KeyRelease, code, held, {});
    }
  }
}

}  // namespace tsifrel::monkey
