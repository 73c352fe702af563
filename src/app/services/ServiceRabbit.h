#pragma once

#include "app/api/models/ConnectModels.h"
#include "app/services/MessageRouter.h"
#include "app/services/QueueListener.h"
#include "support/async/Async.h"
#include "support/time/Scheduler.h"

#include <QCoroTask>

#include <exception>
#include <memory>
#include <optional>

namespace gs {

class AmqpChannel;
class AmqpConsumer;
class AmqpService;
struct AmqpSettings;

// Listens to the display's own queue with the broker settings from registration, hands every
// message to the router and asks for a full reconnect when the queue or its consumer is lost.
class ServiceRabbit : public QueueListener, public std::enable_shared_from_this<ServiceRabbit> {
public:
    static constexpr Milliseconds kQueueSetupDelay{2000};
    static constexpr Milliseconds kStartLimit{45000};
    static constexpr Milliseconds kHandshakeReserve{2000};
    // Contexts are applied no closer than this, so a frame is drawn between two of them.
    static constexpr Milliseconds kContextSpacing{16};
    // After a context this large has been shown or replaced, the memory the model and the scene
    // gave back is returned to the system once the screens have settled.
    static constexpr qsizetype kReleaseMemoryAfterBytes = 128 * 1024;
    static constexpr Milliseconds kReleaseMemoryDelay{2000};

    explicit ServiceRabbit(std::shared_ptr<AmqpService> amqp) : m_amqp(std::move(amqp)) {}

    QCoro::Task<void> startListen(RabbitMQConfig config) override;
    QCoro::Task<void> stopListen(bool suppressReconnect = false);
    QCoro::Task<void> onDispose();

    // A delivery: handled as it arrives, except that a context waits for the next turn of the event
    // loop, where only the newest of those waiting is applied.
    void onMessage(const QByteArray& body);

    bool isConnected() const { return m_isConnected; }
    void setFullReconnectInProgress(bool value) { m_fullReconnectInProgress = value; }

    static AmqpSettings connectionSettings(const RabbitMQConfig& config, const QString& componentKey);

private:
    QCoro::Task<void> startListenImpl(RabbitMQConfig config);
    QCoro::Task<void> onConnected();
    void onError(std::exception_ptr error);
    void onDisconnected();
    void listenToConsumer(std::shared_ptr<AmqpConsumer> consumer, const QString& queue);
    void requestFullReconnect(const QString& reason);
    void scheduleApply(Milliseconds delay);
    void applyWaitingContext();

    std::shared_ptr<AmqpService> m_amqp;
    MessageRouter m_router;
    std::shared_ptr<AmqpConsumer> m_consumer;
    std::shared_ptr<AmqpChannel> m_queueChannel;
    std::optional<Promise<Unit>> m_pendingStart;
    TimerHandle m_applyTurn;
    TimerHandle m_memoryRelease;
    bool m_isConnected = false;
    bool m_amqpStarted = false;
    bool m_fullReconnectInProgress = false;
    bool m_disposed = false;
    qint64 m_listenerGeneration = 0;
};

} // namespace gs
