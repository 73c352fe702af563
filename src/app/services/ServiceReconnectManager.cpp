#include "app/services/ServiceReconnectManager.h"

#include "app/services/ServiceConnectionHealth.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceRabbit.h"
#include "app/services/ServiceTerminals.h"
#include "support/async/Async.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"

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
    m_requestTimer.cancel();
    m_requestTimer = service<Scheduler>()->singleShot(kDebounce, [this, reason] {
        const QString next = m_pendingReason.value_or(reason);
        m_pendingReason.reset();
        startDetached(runFullReconnect(next));
    });
}

QCoro::Task<void> ServiceReconnectManager::runFullReconnect(QString reason) {
    auto self = shared_from_this(); // a run in progress keeps its service alive
    if (m_disposed) co_return;
    if (m_isRunning) {
        logI(prefix(reason) + QStringLiteral("реконнект уже выполняется, поставим в очередь повтор"));
        m_repeatRequested = true;
        m_pendingReason = reason;
        co_return;
    }
    m_isRunning = true;
    m_retryTimer.cancel();
    m_requestTimer.cancel();
    logI(prefix(reason) + QStringLiteral("старт полного реконнекта attempt[") + QString::number(m_attempt + 1) +
         QLatin1Char(']'));
    auto rabbit = service<ServiceRabbit>();
    rabbit->setFullReconnectInProgress(true);

    std::exception_ptr failure;
    try {
        co_await runSteps(reason);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        m_attempt = 0;
        logI(prefix(reason) + QStringLiteral("полный реконнект успешен"));
    } else {
        logE(prefix(reason) + QStringLiteral("ошибка полного реконнекта"), UnhandledErrors::describe(failure));
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            service<ServiceConnectionHealth>()->markReconnectFailed(error, reason);
        } catch (...) {
        }
        scheduleRetry(reason);
    }
    rabbit->setFullReconnectInProgress(false);
    m_isRunning = false;

    if (!m_disposed && m_repeatRequested) {
        m_repeatRequested = false;
        const QString next = m_pendingReason.value_or(reason);
        m_pendingReason.reset();
        requestFullReconnect(next);
    }
}

namespace {

// Plain coroutine functions: a step may outlive its time limit, so it must not live in a closure.
QCoro::Task<void> stopListenStep() { co_await service<ServiceRabbit>()->stopListen(false); }

QCoro::Task<void> sendConnectStep() { co_await service<ServiceTerminals>()->sendConnect(false); }

QCoro::Task<void> subscribeStep(QString reason) {
    const auto response = co_await service<ServiceTerminals>()->sendSubscribe(false, true, reason);
    if (!response) throw std::logic_error("sendSubscribe вернул null");
}

} // namespace

QCoro::Task<void> ServiceReconnectManager::runSteps(QString reason) {
    auto stop = runStep(stopListenStep, reason, QStringLiteral("stopListen"));
    co_await std::move(stop);
    auto connect = runStep(sendConnectStep, reason, QStringLiteral("sendConnect"));
    co_await std::move(connect);
    auto subscribe =
        runStep([reason] { return subscribeStep(reason); }, reason, QStringLiteral("guest_screen_subscribe"));
    co_await std::move(subscribe);
}

QCoro::Task<void> ServiceReconnectManager::runStep(std::function<QCoro::Task<void>()> action, QString reason,
                                                   QString step) {
    logI(prefix(reason) + QStringLiteral("шаг[") + step + QStringLiteral("] старт"));
    std::exception_ptr failure;
    try {
        auto limited = withTimeout(action(), *service<Scheduler>(), kStepLimit);
        co_await std::move(limited);
    } catch (const TimeoutError&) {
        failure = std::make_exception_ptr(
            TimeoutError((prefix(reason) + QStringLiteral("таймаут шага[") + step + QLatin1Char(']')).toStdString()));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        logE(prefix(reason) + QStringLiteral("ошибка шага[") + step + QLatin1Char(']'),
             UnhandledErrors::describe(failure));
        std::rethrow_exception(failure);
    }
    logI(prefix(reason) + QStringLiteral("шаг[") + step + QStringLiteral("] успешен"));
}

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

void ServiceReconnectManager::cancelPending() {
    m_requestTimer.cancel();
    m_retryTimer.cancel();
    m_pendingReason.reset();
    m_repeatRequested = false;
}

void ServiceReconnectManager::onDispose() {
    m_disposed = true;
    cancelPending();
}

} // namespace gs
