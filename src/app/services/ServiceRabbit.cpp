/*
 * Listens to this display's queue on the terminal's RabbitMQ broker and applies the contexts that
 * arrive. startListen closes the old connection, installs a client and succeeds only when the
 * queue is being consumed; an error, a disconnect or the time limit coming first fails it. Message
 * bodies go to the router, which applies a waiting one on a scheduled turn. m_listenerGeneration
 * ties consumer callbacks to the current listener, and when that consumer ends or fails, a full
 * reconnect is requested.
 */
#include "app/services/ServiceRabbit.h"

#include "app/services/AmqpService.h"
#include "app/services/FullReconnect.h"
#include "app/services/ServiceConnectionHealth.h"
#include "app/services/ServiceTerminals.h"
#include "config/Config.h"
#include "platform/MemoryRelease.h"
#include "platform/amqp/AmqpChannel.h"
#include "platform/amqp/AmqpConsumer.h"
#include "platform/amqp/AmqpError.h"
#include "support/async/StdFailure.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/logger/LogText.h"
#include "support/time/Scheduler.h"
#include "support/tools/ErrorDescription.h"

#include <algorithm>
#include <stdexcept>

namespace gs {

namespace {

QCoro::Task<Unit> settled(Promise<Unit> promise) { co_return co_await promise; }

} // namespace

AmqpSettings ServiceRabbit::connectionSettings(const RabbitMQConfig& config, const QString& componentKey) {
    AmqpSettings settings;
    settings.host = config.host;
    // Spaces around the number are allowed: " 5673 " gives 5673, while empty text or "abc" gives
    // 5672, the standard AMQP port.
    bool isNumber = false;
    const int port = config.port.trimmed().toInt(&isNumber);
    settings.port = isNumber ? port : 5672;
    settings.virtualHost = config.vhost;
    settings.user = config.user;
    settings.password = config.password;
    settings.maxConnectionAttempts = 5;
    settings.reconnectWait = std::chrono::milliseconds(1500);
    // Every attempt at a silent address and every pause fit in the start limit, with room left
    // for the handshake and the queue set-up, so such an address ends as "after 5 attempts".
    const Milliseconds pauses = settings.reconnectWait * (settings.maxConnectionAttempts - 1);
    // Five attempts have four pauses between them, 4 times 1500 ms or 6000 ms, and what is left of
    // the limit is shared equally. Raising the attempts or the wait therefore shortens each
    // attempt.
    settings.attemptTimeout =
        (kStartLimit - kQueueSetupDelay - kHandshakeReserve - pauses) / settings.maxConnectionAttempts;
    settings.maxChannels = 0;
    settings.maxFrameSize = 4096;
    settings.heartbeat = std::chrono::seconds(5);
    settings.missedHeartbeatsTolerated = 3;
    settings.connectionName = componentKey;
    return settings;
}

// Lets one start run at a time. A call made meanwhile waits for the running one and shares its
// outcome, failure included; its own config is not used.
QCoro::Task<void> ServiceRabbit::startListen(RabbitMQConfig config) {
    auto self = shared_from_this();
    if (m_pendingStart) {
        logI(QStringLiteral("Rabbit startListen: ожидаем завершение предыдущего"));
        co_await *m_pendingStart;
        co_return;
    }
    Promise<Unit> pending;
    m_pendingStart = pending;
    try {
        co_await startListenImpl(std::move(config));
    } catch (...) {
        // Cleared before the waiters are told, here and on success, so that a waiter calling
        // startListen again begins a new start rather than waiting on a finished one.
        m_pendingStart.reset();
        pending.reject(std::current_exception());
        throw;
    }
    m_pendingStart.reset();
    pending.resolve(Unit{});
}

QCoro::Task<void> ServiceRabbit::startListenImpl(RabbitMQConfig config) {
    logI(QStringLiteral("Rabbit startListen запрошен host[") + config.host + QStringLiteral("] port[") + config.port +
         QStringLiteral("] vhost[") + config.vhost + QStringLiteral("] user[") + config.user + QLatin1Char(']'));
    ++m_listenerGeneration;
    co_await stopListen(true);
    m_router.clearPrevCreatedAt();

    m_amqp->installClient(connectionSettings(config, service<Config>()->componentKey()));
    m_amqpStarted = true;

    // Whatever happens first completes the start; later callbacks only update state.
    Promise<Unit> completion;
    std::weak_ptr<ServiceRabbit> weak = weak_from_this();
    auto scheduler = service<Scheduler>();
    m_amqp->setCallbacks(
        [weak, completion, scheduler]() mutable {
            // State is passed as parameters, which are copied into the coroutine's frame; captures
            // would dangle, because the temporary lambda is gone once the coroutine has first
            // suspended.
            startDetached([](std::weak_ptr<ServiceRabbit> weak, Promise<Unit> completion,
                             std::shared_ptr<Scheduler> scheduler) -> QCoro::Task<void> {
                try {
                    co_await scheduler->sleep(kQueueSetupDelay);
                    auto self = weak.lock();
                    if (!self) co_return;
                    co_await self->onConnected();
                    completion.resolve(Unit{});
                } catch (const std::exception& error) {
                    logE(QStringLiteral("Rabbit onConnected callback: ошибка"), QString::fromUtf8(error.what()));
                    completion.reject(std::current_exception());
                }
            }(weak, completion, scheduler));
        },
        [weak, completion]() mutable {
            if (auto self = weak.lock()) self->onDisconnected();
            completion.reject(std::make_exception_ptr(std::runtime_error("Отключено от AMQP сервера.")));
        },
        [weak, completion](std::exception_ptr error) mutable {
            if (auto self = weak.lock()) self->onError(error);
            completion.reject(error);
        });

    // Only a failure of connect() is passed on; success is reported by the connected callback
    // after the queue set-up. The wait below thus covers connection, delay and set-up under one
    // limit.
    startDetached([](std::shared_ptr<AmqpService> amqp, Promise<Unit> completion) -> QCoro::Task<void> {
        try {
            co_await amqp->connect();
        } catch (...) {
            completion.reject(std::current_exception());
        }
    }(m_amqp, completion));

    co_await withTimeout(settled(completion), *scheduler, kStartLimit,
                         "Rabbit startListen: таймаут подключения к AMQP");
}

QCoro::Task<void> ServiceRabbit::onConnected() {
    auto self = shared_from_this();
    auto client = m_amqp->getClient();
    auto channel = m_amqp->channel();
    logI(QStringLiteral("Подключено к AMQP серверу. client: ") + identityHash(client.get()) +
         QStringLiteral(", channel: ") + identityHash(channel.get()));
    service<ServiceConnectionHealth>()->markRabbitConnected();
    m_isConnected = true;

    const QString queue =
        service<ServiceTerminals>()->terminalId() + QLatin1Char('-') + service<Config>()->componentKey();
    // A channel opened here is kept in m_queueChannel so that stopListen can close it.
    if (!channel) {
        logI(QStringLiteral("Missing channel, создаём новый"));
        channel = co_await client->openChannel();
        m_queueChannel = channel;
        logI(QStringLiteral("onChannel ") + identityHash(channel.get()));
    }
    try {
        co_await channel->declareQueue(queue, AmqpQueueOptions{true, true, false, true});
        logI(QStringLiteral("onQueue Channel ") + identityHash(channel.get()) + QStringLiteral(" name ") + queue);
        auto consumer = co_await channel->consume(queue, queue);
        listenToConsumer(std::move(consumer), queue);
        logI(QStringLiteral("onConsumer Channel ") + identityHash(channel.get()) + QStringLiteral(" queue ") + queue);
    } catch (...) {
        logE(QStringLiteral("Ошибка declare/consume очереди queue[") + queue + QLatin1Char(']'),
             errorText(std::current_exception()));
        // The connection may still be up, but without a consumer it brings no messages, so it
        // stops counting as connected. The rethrow fails the start that is waiting for this
        // set-up.
        m_isConnected = false;
        requestFullReconnect(QStringLiteral("rabbit_queue_setup_error"));
        throw;
    }
}

// Each callback passes through current(), which gives the service only while it lives and its
// generation matches. If this listener is number 7 and stopListen raises the counter to 8, a late
// message or end from it does nothing.
void ServiceRabbit::listenToConsumer(std::shared_ptr<AmqpConsumer> consumer, const QString& queue) {
    const qint64 generation = ++m_listenerGeneration;
    m_consumer = consumer;
    std::weak_ptr<ServiceRabbit> weak = weak_from_this();
    auto current = [weak, generation]() -> std::shared_ptr<ServiceRabbit> {
        auto self = weak.lock();
        return self && self->m_listenerGeneration == generation ? self : nullptr;
    };
    consumer->listen(
        [current](const AmqpMessage& message) {
            if (auto self = current()) self->onMessage(message.body);
        },
        [current, queue]() {
            auto self = current();
            if (!self) return;
            logI(QStringLiteral("Rabbit consumer завершен queue[") + queue + QLatin1Char(']'));
            service<ServiceConnectionHealth>()->markRabbitDisconnected();
            self->m_isConnected = false;
            self->requestFullReconnect(QStringLiteral("rabbit_consumer_done"));
        },
        [current, queue](const AmqpError& error) {
            auto self = current();
            if (!self) return;
            logE(QStringLiteral("Ошибка потока Rabbit consumer queue[") + queue + QLatin1Char(']'),
                 QString::fromUtf8(error.what()));
            service<ServiceConnectionHealth>()->markRabbitError(error);
            self->m_isConnected = false;
            self->requestFullReconnect(QStringLiteral("rabbit_consumer_error"));
        });
}

void ServiceRabbit::onMessage(const QByteArray& body) {
    // While a turn is pending (or the spacing after an applied context runs), it takes this one too.
    if (m_router.onMessage(body) && !m_applyTurn.isActive()) scheduleApply(Milliseconds(0));
}

void ServiceRabbit::scheduleApply(Milliseconds delay) {
    std::weak_ptr<ServiceRabbit> weak = weak_from_this();
    m_applyTurn = service<Scheduler>()->singleShot(delay, [weak] {
        if (auto self = weak.lock()) self->applyWaitingContext();
    });
}

void ServiceRabbit::applyWaitingContext() {
    // Read before applyLatest, which changes the applied body. Memory is released if either body
    // was large, since a small context may have just replaced a large one.
    const qsizetype replacedSize = m_router.appliedBodySize();
    // With nothing applied no new turn is set, so the spacing ends and the next accepted message
    // gets a turn without delay. If A is applied and B and C arrive during its spacing, one turn
    // at its end serves both.
    if (!m_router.applyLatest()) return;
    scheduleApply(kContextSpacing);
    if (std::max(replacedSize, m_router.appliedBodySize()) >= kReleaseMemoryAfterBytes)
        m_memoryRelease = service<Scheduler>()->singleShot(kReleaseMemoryDelay, [] { releaseFreeMemory(); });
}

// The client is fetched only for the log, so a std::logic_error from getClient is swallowed and
// the loss is still recorded. No reconnect is requested from here.
void ServiceRabbit::onError(std::exception_ptr error) {
    std::shared_ptr<AmqpClient> client;
    try {
        client = m_amqp->getClient();
    } catch (const std::logic_error&) {
    }
    logE(QStringLiteral("Потеря соединения Rabbit: ") + errorText(error) + QStringLiteral(" client: ") +
         identityHash(client.get()) + QStringLiteral(", channel: ") + identityHash(m_amqp->channel().get()));
    withStdException(error, [](const std::exception& e) { service<ServiceConnectionHealth>()->markRabbitError(e); });
    m_isConnected = false;
}

void ServiceRabbit::onDisconnected() {
    std::shared_ptr<AmqpClient> client;
    try {
        client = m_amqp->getClient();
    } catch (const std::logic_error&) {
    }
    logI(QStringLiteral("Отключено от AMQP сервера. client: ") + identityHash(client.get()) +
         QStringLiteral(", channel: ") + identityHash(m_amqp->channel().get()));
    service<ServiceConnectionHealth>()->markRabbitDisconnected();
    m_isConnected = false;
}

void ServiceRabbit::requestFullReconnect(const QString& reason) {
    // A request during a running full reconnect is dropped, because the stop and start within it
    // can raise failures of their own; after disposal nothing may bring the link back.
    if (m_disposed || m_fullReconnectInProgress) return;
    service<FullReconnect>()->requestFullReconnect(reason);
}

// suppressReconnect decides only whether the stop is marked as a disconnect. The counter is raised
// before the first await, so no callback of the old consumer gets through while the channels
// close. When no client was started the close is skipped.
QCoro::Task<void> ServiceRabbit::stopListen(bool suppressReconnect) {
    auto self = shared_from_this();
    logI(QStringLiteral("Rabbit stopListen запрошен isConnected[") + boolText(m_isConnected) +
         QStringLiteral("] suppressReconnect[") + boolText(suppressReconnect) + QLatin1Char(']'));
    ++m_listenerGeneration;
    if (m_amqpStarted) {
        // The extra channel leaves the member before the await, so an overlapping stop cannot
        // close it a second time.
        if (auto extra = std::exchange(m_queueChannel, nullptr)) co_await extra->close();
        co_await m_amqp->close(); // never fails
        m_amqpStarted = false;
    }
    m_consumer.reset();
    m_isConnected = false;
    if (!suppressReconnect) service<ServiceConnectionHealth>()->markRabbitDisconnected();
}

QCoro::Task<void> ServiceRabbit::onDispose() {
    // Set before the stop, so that nothing arriving during its awaits can request a full
    // reconnect.
    m_disposed = true;
    co_await stopListen(true);
}

} // namespace gs
