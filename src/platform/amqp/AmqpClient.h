#pragma once

#include "platform/amqp/AmqpChannel.h"
#include "platform/amqp/AmqpConsumer.h"
#include "platform/amqp/AmqpError.h"
#include "platform/amqp/AmqpQueueOptions.h"
#include "platform/amqp/AmqpSettings.h"
#include "support/async/Async.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace gs {

class AmqpConnection;
class AmqpMailbox;
class AmqpWorker;
struct AmqpEvent;

// An AMQP 0-9-1 client for the UI thread. The blocking library runs on a worker thread of the
// client's own, which holds the connection; this thread only ever receives queued calls, so no
// operation blocks it. Every operation is a task that completes or throws AmqpError.
//
// The error stream carries what no operation receives: the end of an open connection (broker
// shutdown, broken socket, missed heartbeats, protocol failure), also when an operation failed
// with it, and a channel the broker closed on its own. Failing to connect or to log in, and a
// missing queue, fail only the operation that asked.
class AmqpClient : public std::enable_shared_from_this<AmqpClient> {
    struct Token {};

public:
    using ErrorListener = std::function<void(const AmqpError&)>;

    // No input or output: the connection is opened by the first openChannel().
    static std::shared_ptr<AmqpClient> create(AmqpSettings settings);
    AmqpClient(Token, AmqpSettings settings);
    // Does not wait: the worker closes the connection and ends by itself.
    ~AmqpClient();
    AmqpClient(const AmqpClient&) = delete;
    AmqpClient& operator=(const AmqpClient&) = delete;

    const AmqpSettings& settings() const { return m_settings; }
    void setErrorListener(ErrorListener listener) { m_errorListener = std::move(listener); }

    // Connects first when no connection is open (ConnectionFailed after every attempt failed,
    // LoginRefused when the broker refuses the account or the virtual host).
    QCoro::Task<std::shared_ptr<AmqpChannel>> openChannel();
    // Never fails. Channels close, consumers end with done, later operations fail with Closed.
    QCoro::Task<void> close();

private:
    friend class AmqpChannel;

    QCoro::Task<void> declareQueue(int channel, QString name, AmqpQueueOptions options);
    QCoro::Task<std::shared_ptr<AmqpConsumer>> consume(int channel, QString queue, QString tag);
    QCoro::Task<void> closeChannel(int channel);

    template <typename T> QCoro::Task<T> run(int channel, std::function<T(AmqpConnection&)> operation);
    AmqpWorker& worker();
    void post(std::function<void(AmqpClient&)> work);

    void onEvent(const AmqpEvent& event);
    void onLoss(const AmqpError& error);
    void onOperationFailed(int channel, const AmqpError& error);
    void finishClose();
    void endChannel(int channel, const std::optional<AmqpError>& error);
    void endAll(const std::optional<AmqpError>& error);
    void endConsumers(const std::function<bool(const AmqpConsumer&)>& which, const std::optional<AmqpError>& error);
    void reportError(const AmqpError& error);

    AmqpSettings m_settings;
    QObject m_receiver; // queued calls from the worker land here, on this object's thread
    std::shared_ptr<AmqpMailbox> m_mailbox;
    std::unique_ptr<AmqpWorker> m_worker;
    ErrorListener m_errorListener;
    std::map<int, std::weak_ptr<AmqpChannel>> m_channels;
    std::vector<std::shared_ptr<AmqpConsumer>> m_consumers;
    bool m_closed = false;
    bool m_closeFinished = false;
    std::vector<Promise<Unit>> m_closeWaiters;
};

} // namespace gs
