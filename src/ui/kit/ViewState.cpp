/*
 * Keeps the context last handed over and calls the subclass's refresh with it when something named
 * in `follows` changes. The bus handlers capture this, so the destructor takes them off the bus
 * again.
 */
#include "ui/kit/ViewState.h"

#include "app/services/ServiceAppContext.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/events/ToolsEventBus.h"

namespace gs {

namespace {
// Every view reads "no context" as this one; shared, so taking it costs no copy.
const std::shared_ptr<const AppContext>& noContext() {
    static const auto none = std::make_shared<const AppContext>();
    return none;
}
} // namespace

// Does not call refresh: the subclass is not constructed yet, so each one builds its first view in
// its own constructor.
ViewState::ViewState(QObject* parent, int follows) : QObject(parent), m_context(noContext()) {
    const auto bus = service<ToolsEventBus>();
    m_bus = bus;
    if (follows & Context) {
        // The event only tells of later contexts, so the current one is fetched once.
        take(service<ServiceAppContext>()->context());
        m_contextSubscription = bus->subscribe<EventAppContextChanged>([this](const auto& event) {
            take(event.context);
            refreshNow();
        });
        // Forgetting swaps the context without a refresh, so a view already built stays until the
        // next followed change.
        m_clearSubscription = bus->subscribe<EventAppContextCleared>([this](const auto&) { take(nullptr); });
    }
    if (follows & Design)
        m_designSubscription = bus->subscribe<EventDesignUpdate>([this](const auto&) { refreshNow(); });
    if (follows & LinkWatch)
        m_linkWatchSubscription = bus->subscribe<EventLinkWatchChanged>([this](const auto&) { refreshNow(); });
    // Qt drops this connection with the view, so it needs no handle.
    if (follows & Scale)
        connect(service<ServiceDisplayScale>().get(), &ServiceDisplayScale::scaleChanged, this,
                [this] { refreshNow(); });
}

ViewState::~ViewState() {
    const auto bus = m_bus.lock();
    if (!bus) return;
    for (const auto& subscription :
         {m_contextSubscription, m_clearSubscription, m_designSubscription, m_linkWatchSubscription})
        if (subscription) bus->unsubscribe(subscription);
}

const Order& ViewState::orderOf(const AppContext& context) {
    static const Order none;
    return context.order ? *context.order : none;
}

void ViewState::refreshNow() {
    const auto held = m_context; // a newer context handed over during the refresh leaves this one whole
    refresh(*held);
}

void ViewState::take(std::shared_ptr<const AppContext> context) {
    // Null becomes the shared empty context, so m_context can always be dereferenced.
    m_context = context ? std::move(context) : noContext();
}

} // namespace gs
