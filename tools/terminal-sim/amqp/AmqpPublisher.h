#pragma once

#include "platform/amqp/AmqpConnection.h"
#include "platform/amqp/AmqpSettings.h"
#include "support/json/Json.h"

#include <QByteArray>
#include <QString>

namespace gs::sim {

// The terminal's side of a display's queue: creates the queue and publishes to it. Every call
// blocks its thread until the broker has taken it (or throws AmqpError), which suits tests and
// the simulator; it connects on first use and again after a lost connection.
class AmqpPublisher {
public:
    explicit AmqpPublisher(AmqpSettings settings) : m_settings(std::move(settings)) {}

    // Declares the queue with the flags the display declares it with: durable and auto-delete.
    // A queue that exists already is left as it is.
    void createQueue(const QString& queue);
    void deleteQueue(const QString& queue);
    // Through the default exchange, so the queue name is the routing key.
    void publish(const QString& queue, const QByteArray& body);
    void publish(const QString& queue, const Json& envelope);
    void close();

private:
    template <typename Operation> void onChannel(Operation operation);

    AmqpSettings m_settings;
    AmqpConnection m_connection;
    int m_channel = 0;
};

} // namespace gs::sim
