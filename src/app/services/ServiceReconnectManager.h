#pragma once

#include "app/services/FullReconnect.h"
#include "support/time/Scheduler.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace gs {

// Rebuilds the whole link to the terminal: stop listening, register again, subscribe again.
// Requests are debounced, runs never overlap (one repeat is queued), failures retry with back-off.
class ServiceReconnectManager : public FullReconnect, public std::enable_shared_from_this<ServiceReconnectManager> {
public:
    static constexpr Milliseconds kDebounce{2000};
    static constexpr Milliseconds kStepLimit{45000};
    static constexpr qint64 kMaxDelaySeconds = 60;

    void requestFullReconnect(const QString& reason) override;
    QCoro::Task<void> runFullReconnect(QString reason) override;
    void cancelPending() override;
    void onDispose();

    qint64 attempt() const { return m_attempt; }
    bool isRunning() const { return m_isRunning; }
    // Runs started since start-up, first tries and retries alike.
    qint64 runsStarted() const { return m_runsStarted; }

private:
    void scheduleRetry(const QString& reason);
    QString prefix(const QString& reason) const;

    bool m_disposed = false;
    bool m_isRunning = false;
    bool m_repeatRequested = false;
    qint64 m_attempt = 0;
    qint64 m_runsStarted = 0;
    TimerHandle m_requestTimer;
    TimerHandle m_retryTimer;
    std::optional<QString> m_pendingReason;
};

} // namespace gs
