#pragma once

#include "support/time/Clock.h"
#include "support/time/Scheduler.h"

#include <QDateTime>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace gs {

// What a mark says about the link to the terminal.
enum class LinkSignal { BrokerUp, BrokerLost, SubscribeUp, SubscribeFailing };

// Counts by text, in the order the texts first appeared.
using OrderedCounts = std::vector<std::pair<QString, qint64>>;

// The counters of the link's events, over one window or since start-up.
struct LinkCounts {
    qint64 rabbitConnects = 0;
    qint64 rabbitDisconnects = 0;
    qint64 rabbitErrors = 0;
    qint64 rabbitMessages = 0;
    qint64 contextUpdates = 0;
    qint64 rabbitDecodeErrors = 0;
    qint64 subscribeSuccesses = 0;
    qint64 subscribeErrors = 0;
    qint64 reconnectFailures = 0;
    qint64 reconnectsScheduled = 0;
    OrderedCounts ignoredByReason;
    OrderedCounts subscribeSuccessBySource;
    OrderedCounts subscribeErrorsBySource;
};

// Counts the link's events (broker connects, errors, messages, subscriptions, reconnects) over
// windows of 30 minutes and logs one summary line per window. Purely observational: no mark can
// fail or change what its caller does.
class ServiceConnectionHealth {
public:
    using LinkListener = std::function<void(LinkSignal)>;

    ServiceConnectionHealth(std::shared_ptr<Clock> clock, std::shared_ptr<Scheduler> scheduler);
    ~ServiceConnectionHealth();

    void init();
    void logWindowSummary();
    void onDispose();

    void markRabbitConnected();
    void markRabbitDisconnected();
    void markRabbitError(const std::exception& error);
    void markRabbitMessageReceived();
    void markRabbitDecodeError(const std::exception& error);
    void markRabbitIgnored(const QString& reason);
    void markContextUpdated(const std::optional<QDateTime>& createdAt);
    void markSubscribeSuccess(const QString& source);
    void markSubscribeError(const std::exception& error, const QString& source);
    void markReconnectFailed(const std::exception& error, const QString& source);
    void markReconnectScheduled(qint64 attempt, Milliseconds delay, const QString& source);

    // Each is told after every mark about the broker, the subscription or a failed full reconnect.
    void addLinkListener(LinkListener listener) { m_linkListeners.push_back(std::move(listener)); }

    // For exporters, which need counts that no window resets.
    const LinkCounts& sinceStart() const { return m_sinceStart; }
    bool rabbitConnectedNow() const { return m_rabbitConnectedNow; }
    const std::optional<QDateTime>& lastContextUpdatedAt() const { return m_lastContextUpdatedAt; }

private:
    void count(qint64 LinkCounts::*counter);
    void count(OrderedCounts LinkCounts::*counts, const QString& key);
    static void increment(OrderedCounts& counts, const QString& key);
    static QString mapForm(const OrderedCounts& counts);
    static QString timestampForm(const std::optional<QDateTime>& value);
    void resetWindow();
    void tellLink(LinkSignal signal) const;

    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<Scheduler> m_scheduler;
    std::vector<LinkListener> m_linkListeners;
    TimerHandle m_summaryTimer;
    QDateTime m_windowStartedAt;

    bool m_rabbitConnectedNow = false;
    std::optional<QDateTime> m_lastRabbitConnectedAt;
    std::optional<QDateTime> m_lastRabbitDisconnectedAt;
    std::optional<QDateTime> m_lastRabbitErrorAt;
    std::optional<QDateTime> m_lastContextUpdatedAt;
    std::optional<QDateTime> m_lastSubscribeSuccessAt;
    std::optional<QDateTime> m_lastSubscribeErrorAt;

    LinkCounts m_window;
    LinkCounts m_sinceStart;
};

} // namespace gs
