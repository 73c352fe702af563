/*
 * Decides when to warn that the order on screen may be stale. Link signals set two flags, and the
 * first that takes the link down records the time and starts the 40-second timer, which raises the
 * mark when it fires. Recovery before that cancels the timer; afterwards only a context arriving
 * over a whole link clears the mark.
 */
#include "app/services/ServiceLinkWatch.h"

#include "app/services/ServiceAppContext.h"
#include "app/services/ServiceReconnectManager.h"
#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"
#include "support/logger/Log.h"
#include "support/time/DateTimeText.h"

namespace gs {

ServiceLinkWatch::ServiceLinkWatch(std::shared_ptr<Clock> clock, std::shared_ptr<Scheduler> scheduler)
    : m_clock(std::move(clock)), m_scheduler(std::move(scheduler)) {}

ServiceLinkWatch::~ServiceLinkWatch() {
    if (const auto bus = m_bus.lock(); bus && m_contextSubscription) bus->unsubscribe(m_contextSubscription);
}

void ServiceLinkWatch::init() {
    std::weak_ptr<ServiceLinkWatch> weak = weak_from_this();
    service<ServiceConnectionHealth>()->addLinkListener([weak](LinkSignal signal) {
        if (auto self = weak.lock()) self->onLink(signal);
    });
    const auto bus = service<ToolsEventBus>();
    m_bus = bus;
    m_contextSubscription = bus->subscribe<EventAppContextChanged>([weak](const auto&) {
        if (auto self = weak.lock()) self->onContext();
    });
}

void ServiceLinkWatch::onLink(LinkSignal signal) {
    switch (signal) {
    case LinkSignal::BrokerUp: m_brokerLost = false; break;
    case LinkSignal::BrokerLost: m_brokerLost = true; break;
    case LinkSignal::SubscribeUp: m_subscribeFailing = false; break;
    case LinkSignal::SubscribeFailing: m_subscribeFailing = true; break;
    }
    if (linkDown()) {
        // A second failure in the same outage neither moves the start nor restarts the timer. Once
        // the mark is up the start also survives a recovery: down at 10:00:00, up at 10:01:00 and
        // a context at 10:01:05 log 65 seconds.
        if (m_downSince) return;
        m_downSince = m_clock->now();
        m_staleTimer = m_scheduler->singleShot(kStaleAfter, [this] { setStale(true); });
    } else if (!m_stale) {
        // Back in time: what the screen shows never went stale.
        m_downSince.reset();
        m_staleTimer.cancel();
    }
}

void ServiceLinkWatch::onContext() {
    // A context proves the screen current only once the link it came over is whole again.
    if (m_stale && !linkDown()) setStale(false);
}

// m_downSince must be set on both paths: onLink cancels the timer when it resets the time, and a
// raised mark keeps it. m_stale changes before the event is posted, so listeners read the new
// value.
void ServiceLinkWatch::setStale(bool stale) {
    m_stale = stale;
    if (stale) {
        logW(QStringLiteral("Нет связи с кассой с [") + isoLocalText(*m_downSince) +
             QStringLiteral("], заказ на экране может быть устаревшим: показана отметка attemptРеконнекта[") +
             QString::number(service<ServiceReconnectManager>()->attempt()) + QLatin1Char(']'));
    } else {
        logI(QStringLiteral("Связь с кассой восстановлена, контекст получен: отметка скрыта нетСвязиСек[") +
             QString::number(m_downSince->secsTo(m_clock->now())) + QLatin1Char(']'));
        m_downSince.reset();
    }
    service<ToolsEventBus>()->post(EventLinkWatchChanged());
}

} // namespace gs
