#pragma once

#include "platform/amqp/AmqpError.h"
#include "platform/amqp/AmqpEvent.h"
#include "platform/amqp/AmqpQueueOptions.h"
#include "platform/amqp/AmqpSettings.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <set>

struct amqp_connection_state_t_;
struct amqp_rpc_reply_t_;

namespace gs {

// One broker connection on rabbitmq-c. Every call blocks, so only one thread may use an instance.
// Failures throw AmqpError; a failure that ends the connection is also kept for takeLoss().
class AmqpConnection {
public:
    // Waits between connection attempts; false gives up (the owner is closing).
    using Pause = std::function<bool(std::chrono::milliseconds)>;

    explicit AmqpConnection(Pause pause = sleepPause);
    ~AmqpConnection();
    AmqpConnection(const AmqpConnection&) = delete;
    AmqpConnection& operator=(const AmqpConnection&) = delete;

    bool isOpen() const { return m_state != nullptr; }
    // The heartbeat period asked of the broker, in seconds, so the library tolerates the silence
    // the settings allow; 0 turns heartbeats off.
    static int negotiatedHeartbeat(const AmqpSettings& settings);

    // TCP with the allowed attempts, then the handshake, tuning and heartbeats.
    void open(const AmqpSettings& settings);
    int openChannel();
    void declareQueue(int channel, const QString& name, const AmqpQueueOptions& options);
    void deleteQueue(int channel, const QString& name);
    // Starts a consumer that never acknowledges (no-ack, not exclusive, not no-local).
    void consume(int channel, const QString& queue, const QString& consumerTag);
    // Publishes through the default exchange when exchange is empty.
    void publish(int channel, const QString& exchange, const QString& routingKey, const QByteArray& body);

    // Closing never throws: what is already gone counts as closed.
    void closeChannel(int channel);
    void close();

    // Waits up to timeout for a delivery or another broker event; servicing heartbeats meanwhile.
    std::optional<AmqpEvent> waitForEvent(std::chrono::milliseconds timeout);

    // The error that ended the connection since the last call, if any.
    std::optional<AmqpError> takeLoss();

    static bool sleepPause(std::chrono::milliseconds wait);

private:
    void login(const AmqpSettings& settings);
    void requireChannel(int channel) const;
    void check(const amqp_rpc_reply_t_& reply, int channel, AmqpErrorKind notFoundKind);
    std::optional<AmqpEvent> readUnexpectedFrame();
    // Both acknowledge the broker's close; method is the decoded close method.
    AmqpError acceptChannelClose(int channel, const void* method,
                                 AmqpErrorKind notFoundKind = AmqpErrorKind::ChannelClosed);
    void acceptConnectionClose(const void* method);
    static AmqpEvent channelClosedEvent(int channel, const AmqpError& error);
    void recordLoss(const AmqpError& error);
    [[noreturn]] void lose(const AmqpError& error);
    void drop();

    Pause m_pause;
    amqp_connection_state_t_* m_state = nullptr;
    int m_nextChannel = 1;
    std::set<int> m_channels;
    std::optional<AmqpError> m_loss;
};

} // namespace gs
