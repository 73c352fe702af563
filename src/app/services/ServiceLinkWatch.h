#pragma once

#include "app/services/ServiceConnectionHealth.h"
#include "support/time/Clock.h"
#include "support/time/Scheduler.h"

#include <QDateTime>

#include <memory>
#include <optional>

namespace gs {

class EventBusSubscriber;
class ToolsEventBus;

// Whether the order on screen may be stale: the link to the terminal (broker connection or
// subscription) has been down for 40 seconds. The mark stays until the link is back and a context
// arrives, and posts EventLinkWatchChanged when it appears or goes.
// Follows ServiceConnectionHealth and ToolsEventBus; reads ServiceReconnectManager for its log line.
class ServiceLinkWatch : public std::enable_shared_from_this<ServiceLinkWatch> {
public:
    static constexpr Milliseconds kStaleAfter{40000};

    ServiceLinkWatch(std::shared_ptr<Clock> clock, std::shared_ptr<Scheduler> scheduler);
    ~ServiceLinkWatch();

    // Starts following the link's marks and the contexts.
    void init();

    bool orderMayBeStale() const { return m_stale; }

private:
    void onLink(LinkSignal signal);
    void onContext();
    bool linkDown() const { return m_brokerLost || m_subscribeFailing; }
    void setStale(bool stale);

    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<Scheduler> m_scheduler;
    std::weak_ptr<ToolsEventBus> m_bus; // may go first when the registry ends
    std::shared_ptr<EventBusSubscriber> m_contextSubscription;
    // Nothing is known to be down before the first mark says so.
    bool m_brokerLost = false;
    bool m_subscribeFailing = false;
    std::optional<QDateTime> m_downSince;
    TimerHandle m_staleTimer;
    bool m_stale = false;
};

} // namespace gs
