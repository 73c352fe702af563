#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

namespace gs {

// Holds the desktop's screen saver off over the freedesktop D-Bus service while it lives. Without a bus or
// the service, one log line says so.
class ScreenSaverInhibitor : public QObject {
public:
    ScreenSaverInhibitor(QDBusConnection bus, QString application);
    ~ScreenSaverInhibitor() override;

    // What the service answered the inhibition with, once it has.
    std::optional<uint> cookie() const { return m_cookie; }

private:
    QDBusConnection m_bus;
    std::optional<uint> m_cookie;
};

} // namespace gs
