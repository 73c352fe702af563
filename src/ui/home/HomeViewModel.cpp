#include "ui/home/HomeViewModel.h"

#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"
#include "ui/shell/DesignTheme.h"

namespace gs {

HomeViewModel::HomeViewModel(QObject* parent) : QObject(parent) {
    // The design singleton already follows design updates and the display scale.
    connect(&DesignTheme::instance(), &DesignTheme::changed, this, &HomeViewModel::changed);
    m_contextSubscription = service<ToolsEventBus>()->subscribe<EventAppContextChanged>(
        [this](const EventAppContextChanged&) { Q_EMIT changed(); });
}

HomeViewModel::~HomeViewModel() { m_contextSubscription->unsubscribe(); }

} // namespace gs
