#pragma once

#include "platform/amqp/AmqpClient.h"

#include <QCoroTask>
#include <QLoggingCategory>

#include <exception>
#include <functional>
#include <memory>

namespace gs {

Q_DECLARE_LOGGING_CATEGORY(amqpLog)

// Holds the one AMQP client and its channel. A generation counter, moved on by every new client
// and every close, makes results and errors of an older client harmless.
class AmqpService : public std::enable_shared_from_this<AmqpService> {
public:
    using ErrorCallback = std::function<void(std::exception_ptr)>;

    // Creates a client (no I/O yet) and makes it the current one.
    void installClient(AmqpSettings settings);

    // Completes when a channel is open on the current client (or the result turned out stale).
    QCoro::Task<void> connect();
    // Never fails.
    QCoro::Task<void> close();

    std::shared_ptr<AmqpClient> getClient() const;
    std::shared_ptr<AmqpChannel> channel() const { return m_channel; }
    qint64 generation() const { return m_generation; }

    void setCallbacks(std::function<void()> onConnected, std::function<void()> onDisconnected, ErrorCallback onError);

    static QString randomConnectionName(const QString& name);

private:
    void handleError(std::exception_ptr error, qint64 generation);
    void onClientConnectedAndChannelCreated(std::shared_ptr<AmqpChannel> channel, qint64 generation);

    std::shared_ptr<AmqpClient> m_client;
    std::shared_ptr<AmqpChannel> m_channel;
    qint64 m_generation = 0;
    std::function<void()> m_onConnected;
    std::function<void()> m_onDisconnected;
    ErrorCallback m_onError;
};

// A short, stable number that tells objects apart in log lines.
QString identityHash(const void* object);

} // namespace gs
