/*
 * Sends every queue operation through onChannel, which opens the connection and channel when
 * needed and keeps both for later calls.
 */
#include "terminal-sim/amqp/AmqpPublisher.h"

namespace gs::sim {

// Channel 0 stands for no open channel. A reopened connection resets the number, since a channel
// doesn't outlive its connection.
template <typename Operation> void AmqpPublisher::onChannel(Operation operation) {
    if (!m_connection.isOpen()) {
        m_connection.open(m_settings);
        m_channel = 0;
    }
    if (m_channel == 0) m_channel = m_connection.openChannel();
    try {
        operation(m_channel);
    } catch (const AmqpError&) {
        // The broker closes a channel on an error; the next call opens a new one.
        m_channel = 0;
        // The caller still sees the error; the failed operation isn't tried again.
        throw;
    }
}

void AmqpPublisher::createQueue(const QString& queue) {
    onChannel([&](int channel) {
        m_connection.declareQueue(channel, queue, AmqpQueueOptions{.durable = true, .autoDelete = true});
    });
}

void AmqpPublisher::deleteQueue(const QString& queue) {
    onChannel([&](int channel) { m_connection.deleteQueue(channel, queue); });
}

void AmqpPublisher::publish(const QString& queue, const QByteArray& body) {
    onChannel([&](int channel) { m_connection.publish(channel, QString(), queue, body); });
}

void AmqpPublisher::publish(const QString& queue, const Json& envelope) {
    publish(queue, QByteArray::fromStdString(envelope.dump()));
}

// The publisher stays usable: the next operation connects again.
void AmqpPublisher::close() {
    m_connection.close();
    m_channel = 0;
}

} // namespace gs::sim
