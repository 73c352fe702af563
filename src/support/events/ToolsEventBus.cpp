/*
 * Matches a posted event's run-time type against each subscriber's and calls those that are equal.
 */
#include "support/events/ToolsEventBus.h"

#include <algorithm>

namespace gs {

void EventBusSubscriber::unsubscribe() {
    if (m_bus) m_bus->unsubscribe(shared_from_this());
}

void ToolsEventBus::post(const Event& event) {
    const std::type_index type(typeid(event));
    const auto snapshot = m_subscribers; // callbacks may (un)subscribe while we deliver
    // A subscriber removed during delivery still gets this event; one added during it does not.
    for (const auto& subscriber : snapshot) {
        if (subscriber->m_type == type) subscriber->m_callback(event);
    }
}

void ToolsEventBus::unsubscribe(const std::shared_ptr<EventBusSubscriber>& subscriber) {
    std::erase(m_subscribers, subscriber);
}

} // namespace gs
