/*
 * Connects a view model to the application-wide changes it follows, each of which ends in
 * refresh(), and gives static access to the current context and order.
 */
#include "ui/kit/ViewState.h"

#include "app/services/ServiceAppContext.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/events/ToolsEventBus.h"

namespace gs {

// `follows` is a set of bits; the default, Everything, is 7 and leaves out LinkWatch, which is 8.
ViewState::ViewState(QObject* parent, int follows) : QObject(parent) {
    const auto bus = service<ToolsEventBus>();
    m_bus = bus;
    if (follows & Context)
        m_contextSubscription = bus->subscribe<EventAppContextChanged>([this](const auto&) { refresh(); });
    if (follows & Design) m_designSubscription = bus->subscribe<EventDesignUpdate>([this](const auto&) { refresh(); });
    if (follows & LinkWatch)
        m_linkWatchSubscription = bus->subscribe<EventLinkWatchChanged>([this](const auto&) { refresh(); });
    if (follows & Scale)
        connect(service<ServiceDisplayScale>().get(), &ServiceDisplayScale::scaleChanged, this, [this] { refresh(); });
}

ViewState::~ViewState() {
    // The handlers capture `this`, so they must be unsubscribed while the bus lives; the scale
    // connection ends with the QObject itself.
    const auto bus = m_bus.lock();
    if (!bus) return;
    for (const auto& subscription : {m_contextSubscription, m_designSubscription, m_linkWatchSubscription})
        if (subscription) bus->unsubscribe(subscription);
}

// The result is never null, so currentOrder() can dereference it unchecked.
std::shared_ptr<const AppContext> ViewState::currentContext() {
    if (auto current = service<ServiceAppContext>()->context()) return current;
    return std::make_shared<const AppContext>();
}

Order ViewState::currentOrder() { return currentContext()->order.value_or(Order()); }

} // namespace gs
