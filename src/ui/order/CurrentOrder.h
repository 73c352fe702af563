#pragma once

#include "app/models/AppContext.h"

#include <QObject>

#include <functional>
#include <memory>

namespace gs {

class EventBusSubscriber;
class ToolsEventBus;

// Calls `onChange` on every new context, design and display scale while `owner` lives; the views of
// the order panel rebuild from it. Uses the registry's ToolsEventBus and ServiceDisplayScale.
class CurrentOrder {
public:
    CurrentOrder(QObject* owner, std::function<void()> onChange);
    ~CurrentOrder();
    CurrentOrder(const CurrentOrder&) = delete;
    CurrentOrder& operator=(const CurrentOrder&) = delete;

    // The current context of ServiceAppContext, an all-default one before the first.
    static std::shared_ptr<const AppContext> context();
    // The current context's order, an all-default one without it.
    static Order order();

private:
    std::weak_ptr<ToolsEventBus> m_bus; // a test may replace the registry first
    std::shared_ptr<EventBusSubscriber> m_contextSubscription;
    std::shared_ptr<EventBusSubscriber> m_designSubscription;
};

} // namespace gs
