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
    // Made before the co_await: GCC 12 may destroy temporaries of a co_await expression twice.
    auto declaring = owner->declareQueue(m_number, std::move(name), options);
    co_await std::move(declaring);
}

QCoro::Task<std::shared_ptr<AmqpConsumer>> AmqpChannel::consume(QString queue, QString consumerTag) {
    auto owner = client();
    auto consuming = owner->consume(m_number, std::move(queue), std::move(consumerTag));
    co_return co_await std::move(consuming);
}

QCoro::Task<void> AmqpChannel::close() {
    auto owner = m_client.lock();
    if (!owner || !m_open) co_return;
    auto closing = owner->closeChannel(m_number);
    co_await std::move(closing);
}

} // namespace gs
