/*
 * Funnels two bus events and the display scale signal into one callback. The static readers keep
 * nothing and ask ServiceAppContext on each call, so a callback reads the context that is current
 * at that moment.
 */
#include "ui/order/CurrentOrder.h"

#include "app/services/ServiceAppContext.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/events/ToolsEventBus.h"

#include <QPointer>

namespace gs {

CurrentOrder::CurrentOrder(QObject* owner, std::function<void()> onChange) {
    // A bus subscription is not tied to the owner's life, so each handler checks this pointer
    // before it calls back.
    QPointer<QObject> alive(owner);
    const auto ifAlive = [alive, onChange](const auto&) {
        if (alive) onChange();
    };
    const auto bus = service<ToolsEventBus>();
    m_bus = bus;
    m_contextSubscription = bus->subscribe<EventAppContextChanged>(ifAlive);
    m_designSubscription = bus->subscribe<EventDesignUpdate>(ifAlive);
    // Text sizes follow the font factor.
    QObject::connect(service<ServiceDisplayScale>().get(), &ServiceDisplayScale::scaleChanged, owner, onChange);
}

CurrentOrder::~CurrentOrder() {
    // Once that bus is gone there is nothing to unsubscribe from.
    if (const auto bus = m_bus.lock()) {
        bus->unsubscribe(m_contextSubscription);
        bus->unsubscribe(m_designSubscription);
    }
}

std::shared_ptr<const AppContext> CurrentOrder::context() {
    if (auto current = service<ServiceAppContext>()->context()) return current;
    return std::make_shared<const AppContext>();
}

Order CurrentOrder::order() { return context()->order.value_or(Order()); }

} // namespace gs
