#include "ui/order/CurrentOrder.h"

#include "app/services/ServiceAppContext.h"
#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"
#include "ui/shell/DesignTheme.h"

#include <QPointer>

namespace gs {

CurrentOrder::CurrentOrder(QObject* owner, std::function<void()> onChange) {
    QPointer<QObject> alive(owner);
    const auto bus = service<ToolsEventBus>();
    m_bus = bus;
    m_subscription = bus->subscribe<EventAppContextChanged>([alive, onChange](const EventAppContextChanged&) {
        if (alive) onChange();
    });
    QObject::connect(&DesignTheme::instance(), &DesignTheme::changed, owner, onChange);
}

CurrentOrder::~CurrentOrder() {
    if (const auto bus = m_bus.lock()) bus->unsubscribe(m_subscription);
}

std::shared_ptr<const AppContext> CurrentOrder::context() {
    if (auto current = service<ServiceAppContext>()->context()) return current;
    return std::make_shared<const AppContext>();
}

Order CurrentOrder::order() { return context()->order.value_or(Order()); }

} // namespace gs
