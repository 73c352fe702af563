/*
 * Asks the desktop over D-Bus to hold off the screen saver and takes that back on destruction. The
 * constructor sends Inhibit and returns at once; the answer, a number, comes later through the
 * event loop and is kept in m_cookie. The destructor sends the same number with UnInhibit.
 */
#include "platform/ScreenSaverInhibitor.h"

#include "support/logger/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace gs {

namespace {

QDBusMessage screenSaverCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QDBusConnection bus, QString application) : m_bus(std::move(bus)) {
    if (!m_bus.isConnected()) {
        logI(QStringLiteral("No session bus: the screen saver is not held off"));
        return;
    }
    QDBusMessage inhibit = screenSaverCall(QStringLiteral("Inhibit"));
    inhibit << application << QStringLiteral("Shows the guest their order");
    // Not waited for: start-up goes on while the desktop answers.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(inhibit), this);
    // With this object as context and as the watcher's parent, destroying it first drops the
    // callback, so no late answer writes to a dead m_cookie.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            logI(QStringLiteral("The screen saver is not held off: ") + reply.error().name());
            return;
        }
        m_cookie = reply.value();
    });
}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
    // Empty without a bus, after an error or before the answer has come.
    if (!m_cookie) return;
    // Sent without waiting for an answer; the service also lets the inhibition go when this connection ends.
    QDBusMessage unInhibit = screenSaverCall(QStringLiteral("UnInhibit"));
    unInhibit << *m_cookie;
    m_bus.send(unInhibit);
}

} // namespace gs
