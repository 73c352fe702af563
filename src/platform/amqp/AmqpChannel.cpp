/*
 * Forwards a channel's operations to the client that opened it, adding the channel number. The
 * client is held only weakly between calls; during an operation the coroutine's own shared pointer
 * keeps it alive.
 */
#include "platform/amqp/AmqpChannel.h"

#include "platform/amqp/AmqpClient.h"

namespace gs {

std::shared_ptr<AmqpClient> AmqpChannel::client() const {
    auto owner = m_client.lock();
    if (!owner || !m_open)
        throw AmqpError(AmqpErrorKind::Closed,
                        QStringLiteral("channel ") + QString::number(m_number) + QStringLiteral(" is closed"));
    return owner;
}

QCoro::Task<void> AmqpChannel::declareQueue(QString name, AmqpQueueOptions options) {
    auto owner = client();
    co_await owner->declareQueue(m_number, std::move(name), options);
}

QCoro::Task<std::shared_ptr<AmqpConsumer>> AmqpChannel::consume(QString queue, QString consumerTag) {
    auto owner = client();
    co_return co_await owner->consume(m_number, std::move(queue), std::move(consumerTag));
}

QCoro::Task<void> AmqpChannel::close() {
    auto owner = m_client.lock();
    // Unlike the other operations, closing a channel that has already ended returns quietly.
    if (!owner || !m_open) co_return;
    co_await owner->closeChannel(m_number);
}

} // namespace gs
