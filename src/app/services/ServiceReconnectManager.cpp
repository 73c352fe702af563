/*
 * Decides when the display's link is rebuilt and runs the rebuild as three awaited steps:
 * stopListen, sendConnect, then sendSubscribe. A request first waits in a debounce timer, while a
 * direct call to runFullReconnect starts at once unless a run is in progress. A failed step, or a
 * connection found lost at the end, is reported to ServiceConnectionHealth and arms a retry timer
 * with a growing delay. m_isRunning keeps runs apart, and m_repeatRequested with m_pendingReason
 * carries a call made meanwhile into a new debounced request.
 */
#include "app/services/ServiceReconnectManager.h"

#include "app/services/ServiceConnectionHealth.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceRabbit.h"
#include "app/services/ServiceTerminals.h"
#include "support/async/Async.h"
#include "support/async/StdFailure.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/tools/ErrorDescription.h"

#include <algorithm>
#include <stdexcept>

namespace gs {

QString ServiceReconnectManager::prefix(const QString& reason) const {
    return QStringLiteral("ServiceReconnectManager[") + reason + QStringLiteral("]: ");
}

void ServiceReconnectManager::requestFullReconnect(const QString& reason) {
    if (m_disposed) return;
    if (!service<ServicePayloads>()->payload()) {
        logI(prefix(reason) + QStringLiteral("pluginConnectionData == null, пропускаем"));
        return;
    }
    logI(prefix(reason) + QStringLiteral("запрос полного реконнекта"));
    m_pendingReason = reason;
    // Each request restarts the kDebounce wait, so a burst ends in one run under the newest
    // reason: requests at 0 s and 1.5 s give a single run at 3.5 s.
    m_requestTimer.cancel();
    m_requestTimer = service<Scheduler>()->singleShot(kDebounce, [this, reason] {
        const QString next = m_pendingReason.value_or(reason);
        m_pendingReason.reset();
        startDetached(runFullReconnect(next));
    });
}

namespace {

// Plain coroutine functions: a step may outlive its time limit, so it must not live in a closure.
QCoro::Task<void> stopListenStep(QString) { co_await service<ServiceRabbit>()->stopListen(false); }

QCoro::Task<void> sendConnectStep(QString) { co_await service<ServiceTerminals>()->sendConnect(false); }

// sendSubscribe returns null when the display is not paired; the throw turns that into a failed
// step, so the run is retried.
QCoro::Task<void> subscribeStep(QString reason) {
    const auto response = co_await service<ServiceTerminals>()->sendSubscribe(false, true, reason);
    if (!response) throw std::logic_error("sendSubscribe вернул null");
}

struct Step {
    const char* name;
    QCoro::Task<void> (*action)(QString reason);
};

// The order matters: sendConnect starts the listener again through startListen, so the old
// listening has to end before it.
constexpr Step kSteps[] = {
    {"stopListen", stopListenStep}, {"sendConnect", sendConnectStep}, {"guest_screen_subscribe", subscribeStep}};

} // namespace

QCoro::Task<void> ServiceReconnectManager::runFullReconnect(QString reason) {
    auto self = shared_from_this(); // a run in progress keeps its service alive
    if (m_disposed) co_return;
    if (m_isRunning) {
        logI(prefix(reason) + QStringLiteral("реконнект уже выполняется, поставим в очередь повтор"));
        // However many calls arrive during a run, one repeat is kept, with the last reason. The
        // caller returns at once and does not wait for the run in progress.
        m_repeatRequested = true;
        m_pendingReason = reason;
        co_return;
    }
    m_isRunning = true;
    ++m_runsStarted;
    // This run stands in for a waiting retry or debounced request. An active retry timer would
    // also make scheduleRetry return early if this run fails.
    m_retryTimer.cancel();
    m_requestTimer.cancel();
    logI(prefix(reason) + QStringLiteral("старт полного реконнекта attempt[") + QString::number(m_attempt + 1) +
         QLatin1Char(']'));
    auto rabbit = service<ServiceRabbit>();
    rabbit->setFullReconnectInProgress(true);

    QString step; // the step running, empty once all of them succeeded
    try {
        for (const Step& next : kSteps) {
            step = QString::fromLatin1(next.name);
            logI(prefix(reason) + QStringLiteral("шаг[") + step + QStringLiteral("] старт"));
            // The limit covers one step, not the whole run.
            co_await withTimeout(
                next.action(reason), *service<Scheduler>(), kStepLimit,
                (prefix(reason) + QStringLiteral("таймаут шага[") + step + QLatin1Char(']')).toStdString());
            logI(prefix(reason) + QStringLiteral("шаг[") + step + QStringLiteral("] успешен"));
        }
        // An empty name tells the handler below that no step is to blame for what fails from here
        // on.
        step.clear();
        // The listener asks for no rebuild while this one runs, so a link lost meanwhile is only
        // seen here; failing the run lets its retry rebuild the link.
        if (!rabbit->isConnected()) throw std::runtime_error("AMQP-соединение потеряно во время полного реконнекта");
        m_attempt = 0;
        logI(prefix(reason) + QStringLiteral("полный реконнект успешен"));
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        const QString text = errorText(failure);
        if (!step.isEmpty()) logE(prefix(reason) + QStringLiteral("ошибка шага[") + step + QLatin1Char(']'), text);
        logE(prefix(reason) + QStringLiteral("ошибка полного реконнекта"), text);
        withStdException(failure, [&](const std::exception& error) {
            service<ServiceConnectionHealth>()->markReconnectFailed(error, reason);
        });
        scheduleRetry(reason);
    }
    // Reached after success and failure alike, since the handler above does not rethrow. If
    // m_isRunning stayed set, later calls would only queue.
    rabbit->setFullReconnectInProgress(false);
    m_isRunning = false;

    if (!m_disposed && m_repeatRequested) {
        m_repeatRequested = false;
        const QString next = m_pendingReason.value_or(reason);
        m_pendingReason.reset();
        // The repeat takes the debounced path, and the run it starts cancels any retry armed
        // above.
        requestFullReconnect(next);
    }
}

// The delay doubles with m_attempt, which a successful run resets: 2, 4, 8, 16 and 32 s, then 60 s
// from the sixth failure on. Testing n first also keeps the shift small however long the failures
// last.
void ServiceReconnectManager::scheduleRetry(const QString& reason) {
    if (m_disposed || m_retryTimer.isActive()) return;
    const qint64 n = ++m_attempt;
    const qint64 delaySeconds = n >= 6 ? kMaxDelaySeconds : std::min<qint64>(qint64(1) << n, kMaxDelaySeconds);
    logI(prefix(reason) + QStringLiteral("планируем повтор attempt[") + QString::number(n) +
         QStringLiteral("] delaySec[") + QString::number(delaySeconds) + QLatin1Char(']'));
    service<ServiceConnectionHealth>()->markReconnectScheduled(n, Milliseconds(delaySeconds * 1000), reason);
    m_retryTimer = service<Scheduler>()->singleShot(Milliseconds(delaySeconds * 1000),
                                                    [this, reason] { startDetached(runFullReconnect(reason)); });
}

// Drops what is still waiting. A run in progress continues, and m_attempt keeps its value.
void ServiceReconnectManager::cancelPending() {
    m_requestTimer.cancel();
    m_retryTimer.cancel();
    m_pendingReason.reset();
    m_repeatRequested = false;
}

void ServiceReconnectManager::onDispose() {
    // Set first, so a run that is still suspended schedules neither a retry nor a repeat when it
    // ends.
    m_disposed = true;
    cancelPending();
}

} // namespace gs
