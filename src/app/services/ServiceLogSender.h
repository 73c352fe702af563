#pragma once

#include "app/services/LogPushRequest.h"
#include "platform/HttpClient.h"
#include "support/logger/LogEvent.h"
#include "support/time/Clock.h"
#include "support/time/Scheduler.h"

#include <QCoroTask>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace gs {

// Queues every log event in memory and pushes the queue to the log server five minutes after each
// attempt; a batch leaves the queue only when the server accepted it. The queue is bounded by count,
// size and age, so an unreachable server costs a fixed amount of memory.
// Reads at send time: ServiceTerminals (own terminal id) and ServiceAppContext (the current context).
class ServiceLogSender : public std::enable_shared_from_this<ServiceLogSender> {
public:
    // More than this many pending events drops the oldest before a new one is added.
    static constexpr std::size_t kMaxPending = 1000;
    // And the oldest go while the texts would take more than this, so one push stays small.
    static constexpr qsizetype kMaxPendingBytes = 4 * 1024 * 1024;
    static constexpr Milliseconds kSendDelay{300000};
    static constexpr std::chrono::seconds kMaxAge{86400};
    // A server's error answer is quoted in a log line up to this many characters.
    static constexpr qsizetype kMaxQuotedBody = 10000;

    ServiceLogSender(LogPushTarget target, std::shared_ptr<Clock> clock, std::shared_ptr<Scheduler> scheduler);
    ~ServiceLogSender();

    void addLog(const LogEvent& event);
    void init();
    void updateTimer();
    QCoro::Task<void> sendLogs();

    std::vector<LogEvent> pendingLogs() const;
    bool isTimerActive() const { return m_timer.isActive(); }

    // The time named by the server's "too far behind" answer; none when it names none or an invalid one.
    static std::optional<QDateTime> _parseOldestAcceptableTimestamp(const QString& text);

private:
    struct Pending {
        std::uint64_t id; // identity: ids only grow, so a batch is every pending id up to its last
        LogEvent event;
    };

    void onErrorLogSend(const QString& error);
    void _removeOldLogs();
    void _removeLogsOlderThanAcceptableTime(const QString& text);
    // How many pending events were older than the given time and are now gone.
    qsizetype removeOlderThan(const QDateTime& time);
    void dropPendingIf(const std::function<bool(const Pending&)>& which);
    Json currentLabels() const;
    QString withoutCredential(QString text) const;

    LogPushTarget m_target;
    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<Scheduler> m_scheduler;
    HttpClient m_http;
    std::deque<Pending> m_pending;
    qsizetype m_pendingBytes = 0;
    std::uint64_t m_nextId = 0;
    TimerHandle m_timer;
};

} // namespace gs
