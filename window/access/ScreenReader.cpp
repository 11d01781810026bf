/*
 * Decides whether a screen reader runs by asking the toolkit first and, failing that, the
 * accessibility bus over the session D-Bus with a short blocking call.
 */
#include "window/access/ScreenReader.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace tsifrel {
namespace {

// Milliseconds the blocking call may wait; a later reply counts as no reader.
constexpr int AnswerTimeoutMs = 500;

bool AccessibilityBusSaysAScreenReaderRuns() {
  QDBusConnection session = QDBusConnection::sessionBus();
  if (!session.isConnected()) {
    return false;
  }
  QDBusMessage ask = QDBusMessage::createMethodCall(
      QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  ask << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
  const QDBusMessage answer = session.call(ask, QDBus::Block, AnswerTimeoutMs);
  // An error reply, a timeout or a reply without arguments all mean no.
  if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) {
    return false;
  }
  // Properties.Get returns the value wrapped in a variant, so it is unwrapped before toBool.
  return answer.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

}  // namespace

bool ScreenReaderRunning() {
  // The toolkit check runs first, so the bus is asked only when the toolkit's accessibility is
  // inactive.
  return QAccessible::isActive() || AccessibilityBusSaysAScreenReaderRuns();
}

}  // namespace tsifrel
