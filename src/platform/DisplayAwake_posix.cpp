#include "platform/DisplayAwake.h"

#include "platform/ScreenSaverInhibitor.h"

#include <QCoreApplication>

namespace gs {

struct DisplayAwake::Hold {
    ScreenSaverInhibitor inhibitor{QDBusConnection::sessionBus(), QCoreApplication::applicationName()};
};

DisplayAwake::DisplayAwake() : m_hold(std::make_unique<Hold>()) {}

DisplayAwake::~DisplayAwake() = default;

} // namespace gs
