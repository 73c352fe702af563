/*
 * Wraps typed callbacks in subscriber objects that share one untyped signature, so a single list
 * serves every event type.
 */
#pragma once

#include "support/events/Events.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace gs {

class ToolsEventBus;

// Must be owned by a shared_ptr, because unsubscribe passes shared_from_this() to the bus. The bus
// pointer is not owning, so the bus has to outlive any unsubscribe call.
class EventBusSubscriber : public std::enable_shared_from_this<EventBusSubscriber> {
public:
    EventBusSubscriber(std::type_index type, ToolsEventBus* bus, std::function<void(const Event&)> callback)
        : m_type(type), m_bus(bus), m_callback(std::move(callback)) {}

    void unsubscribe();

private:
    friend class ToolsEventBus;
    std::type_index m_type;
    ToolsEventBus* m_bus;
    std::function<void(const Event&)> m_callback;
};

// Synchronous in-process events, delivered in subscription order to subscribers of the exact type.
class ToolsEventBus {
public:
    template <typename T> std::shared_ptr<EventBusSubscriber> subscribe(std::function<void(const T&)> callback) {
        static_assert(std::is_base_of_v<Event, T>);
        // The static_cast in the wrapper relies on post comparing exact types first.
        auto subscriber = std::make_shared<EventBusSubscriber>(
            std::type_index(typeid(T)), this,
            [callback = std::move(callback)](const Event& e) { callback(static_cast<const T&>(e)); });
        m_subscribers.push_back(subscriber);
        // Dropping the returned pointer does not end the subscription, since the bus holds its own
        // reference.
        return subscriber;
    }

    void post(const Event& event);
    void unsubscribe(const std::shared_ptr<EventBusSubscriber>& subscriber);
    int subscriberCount() const { return static_cast<int>(m_subscribers.size()); }

private:
    std::vector<std::shared_ptr<EventBusSubscriber>> m_subscribers;
};

} // namespace gs
