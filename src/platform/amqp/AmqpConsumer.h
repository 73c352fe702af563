#pragma once

#include "platform/amqp/AmqpError.h"
#include "platform/amqp/AmqpMessage.h"

#include <deque>
#include <functional>
#include <optional>
#include <variant>

namespace gs {

// The stream of one consumer: messages, then either done (the consumer, its channel or its client
// was closed, or the broker cancelled it) or an error (the channel or the connection was lost).
// Nothing follows the end. An error does not cancel anything by itself.
class AmqpConsumer {
public:
    using MessageHandler = std::function<void(const AmqpMessage&)>;
    using DoneHandler = std::function<void()>;
    using ErrorHandler = std::function<void(const AmqpError&)>;

    AmqpConsumer(int channel, QString queue, QString tag)
        : m_channel(channel), m_queue(std::move(queue)), m_tag(std::move(tag)) {}

    int channel() const { return m_channel; }
    const QString& queue() const { return m_queue; }
    const QString& tag() const { return m_tag; }
    bool hasEnded() const { return m_ended; }

    // Attaches the one listener. What arrived before is handed over at once, in order. The
    // handlers run on the client's thread and must not throw.
    void listen(MessageHandler onMessage, DoneHandler onDone, ErrorHandler onError);

private:
    friend class AmqpClient;
    struct Done {};
    using Item = std::variant<AmqpMessage, Done, AmqpError>;

    void push(Item item);
    void dispatch(const Item& item);

    int m_channel;
    QString m_queue;
    QString m_tag;
    bool m_ended = false;
    bool m_listening = false;
    std::deque<Item> m_waiting;
    MessageHandler m_onMessage;
    DoneHandler m_onDone;
    ErrorHandler m_onError;
};

} // namespace gs
