#pragma once

#include "platform/amqp/AmqpQueueOptions.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace gs {

class AmqpClient;
class AmqpConsumer;

// A channel opened on an AmqpClient. Its operations fail with AmqpError; once the channel is
// closed (by its owner, by the broker, or with its connection) they fail with the kind Closed.
class AmqpChannel {
public:
    AmqpChannel(std::weak_ptr<AmqpClient> client, int number) : m_client(std::move(client)), m_number(number) {}

    int number() const { return m_number; }
    bool isOpen() const { return m_open; }

    // A missing queue fails with QueueNotFound, and the broker closes the channel.
    QCoro::Task<void> declareQueue(QString name, AmqpQueueOptions options);
    // A consumer that never acknowledges; its stream is ready to listen to.
    QCoro::Task<std::shared_ptr<AmqpConsumer>> consume(QString queue, QString consumerTag);
    // Never fails; its consumers end with done.
    QCoro::Task<void> close();

private:
    friend class AmqpClient;
    std::shared_ptr<AmqpClient> client() const;

    std::weak_ptr<AmqpClient> m_client;
    int m_number;
    bool m_open = true;
};

} // namespace gs
