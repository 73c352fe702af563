/*
 * Turns channel and queue operations into closures that run on a worker thread against a blocking
 * AmqpConnection, and brings their outcome back to the client's thread through the mailbox. An
 * awaited operation gets its result from a promise; deliveries, cancellations and losses arrive
 * through the worker's sink and end up at the matching consumers. The channel map, the consumer
 * list and the close flags are touched on the client's thread alone, so they have no lock. Closing
 * has two stages: m_closed refuses new operations, m_closeFinished marks that everything has
 * ended.
 */
#include "platform/amqp/AmqpClient.h"

#include "platform/amqp/AmqpConnection.h"
#include "platform/amqp/AmqpEvent.h"
#include "platform/amqp/AmqpMailbox.h"
#include "platform/amqp/AmqpWorker.h"

namespace gs {

// Token is private, so outside code can get a client only here, owned by the shared_ptr that
// shared_from_this() needs.
std::shared_ptr<AmqpClient> AmqpClient::create(AmqpSettings settings) {
    return std::make_shared<AmqpClient>(Token{}, std::move(settings));
}

AmqpClient::AmqpClient(Token, AmqpSettings settings)
    : m_settings(std::move(settings)), m_mailbox(std::make_shared<AmqpMailbox>(&m_receiver)) {}

// Detached while m_receiver and the other members still exist; they are destroyed after this body.
AmqpClient::~AmqpClient() { m_mailbox->detach(); }

AmqpWorker& AmqpClient::worker() {
    if (!m_worker) {
        // The sink runs on the worker thread; it only posts.
        auto mailbox = m_mailbox;
        // Dereferenced only inside posted calls, so the worker thread does not touch the client
        // itself.
        AmqpClient* self = this;
        m_worker = std::make_unique<AmqpWorker>(AmqpWorker::Sink{
            [mailbox, self](AmqpEvent event) { mailbox->post([self, event] { self->onEvent(event); }); },
            [mailbox, self](AmqpError error) { mailbox->post([self, error] { self->onLoss(error); }); }});
    }
    return *m_worker;
}

template <typename T> QCoro::Task<T> AmqpClient::run(int channel, std::function<T(AmqpConnection&)> operation) {
    if (m_closed) throw AmqpError(AmqpErrorKind::Closed, QStringLiteral("the client is closed"));
    Promise<T> result;
    // Runs on the worker thread; the outcome comes back as a queued call. The queued call can
    // only run while the receiver, a member of this client, exists.
    worker().submit([operation = std::move(operation), result, mailbox = m_mailbox, self = this,
                     channel](AmqpConnection& connection) {
        try {
            T value = operation(connection);
            mailbox->post([result, value]() mutable { result.resolve(std::move(value)); });
        } catch (const std::exception& e) {
            // An AmqpError goes through unchanged; another exception becomes a Protocol error
            // carrying its text.
            const auto* amqpError = dynamic_cast<const AmqpError*>(&e);
            const AmqpError error =
                amqpError ? *amqpError : AmqpError(AmqpErrorKind::Protocol, QString::fromUtf8(e.what()));
            mailbox->post([result, error, self, channel]() mutable {
                // Comes before the reject, so a caller that resumes with the error finds its
                // channel already closed.
                self->onOperationFailed(channel, error);
                result.reject(std::make_exception_ptr(error));
            });
        }
    });
    co_return co_await result;
}

QCoro::Task<std::shared_ptr<AmqpChannel>> AmqpClient::openChannel() {
    // Keeps the client alive across the co_await, even if its owner lets go of it meanwhile.
    auto keep = shared_from_this();
    // GCC 12 destroys a capturing lambda twice when it is made inside a co_await expression,
    // so every task below is made first and awaited after.
    auto opening = run<int>(0, [settings = m_settings](AmqpConnection& connection) {
        // Returns at once when a connection is open, so it can precede each channel request.
        connection.open(settings);
        return connection.openChannel();
    });
    const int number = co_await std::move(opening);
    auto channel = std::make_shared<AmqpChannel>(weak_from_this(), number);
    // If close() finished while this coroutine waited, endAll() has already run and would miss the
    // new channel, so it is handed out closed. Before that point it is registered, and
    // finishClose() closes it.
    if (m_closeFinished)
        channel->m_open = false;
    else
        m_channels[number] = channel;
    co_return channel;
}

QCoro::Task<void> AmqpClient::declareQueue(int channel, QString name, AmqpQueueOptions options) {
    auto keep = shared_from_this();
    auto declaring = run<Unit>(channel, [channel, name, options](AmqpConnection& connection) {
        connection.declareQueue(channel, name, options);
        return Unit{};
    });
    co_await std::move(declaring);
}

QCoro::Task<std::shared_ptr<AmqpConsumer>> AmqpClient::consume(int channel, QString queue, QString tag) {
    auto keep = shared_from_this();
    auto consuming = run<Unit>(channel, [channel, queue, tag](AmqpConnection& connection) {
        connection.consume(channel, queue, tag);
        return Unit{};
    });
    co_await std::move(consuming);
    // Registered before this queued call returns, so no delivery that follows can miss it.
    auto consumer = std::make_shared<AmqpConsumer>(channel, queue, tag);
    m_consumers.push_back(consumer);
    co_return consumer;
}

QCoro::Task<void> AmqpClient::closeChannel(int channel) {
    auto keep = shared_from_this();
    // After close() has begun, run() would throw, so only the local state is ended.
    if (!m_closed) {
        auto closing = run<Unit>(channel, [channel](AmqpConnection& connection) {
            connection.closeChannel(channel);
            return Unit{};
        });
        co_await std::move(closing);
    }
    endChannel(channel, std::nullopt);
}

QCoro::Task<void> AmqpClient::close() {
    auto keep = shared_from_this();
    if (m_closeFinished) co_return;
    Promise<Unit> done;
    // Registered before anything can finish: without a worker, finishClose() runs further down in
    // this same call and must find this promise.
    m_closeWaiters.push_back(done);
    if (!m_closed) {
        m_closed = true;
        if (m_worker) {
            m_worker->submit([mailbox = m_mailbox, self = this](AmqpConnection& connection) {
                connection.close();
                mailbox->post([self] { self->finishClose(); });
            });
            m_worker->stop();
        } else {
            finishClose();
        }
    }
    co_await done;
}

void AmqpClient::finishClose() {
    // Set first, so a close() made by a handler during endAll() returns instead of adding a
    // waiter.
    m_closeFinished = true;
    endAll(std::nullopt);
    for (auto& waiter : std::exchange(m_closeWaiters, {})) waiter.resolve(Unit{});
}

void AmqpClient::onEvent(const AmqpEvent& event) {
    auto keep = shared_from_this();
    switch (event.type) {
    case AmqpEvent::Type::Delivery:
        for (const auto& consumer : m_consumers) {
            if (consumer->channel() == event.channel && consumer->tag() == event.message.consumerTag) {
                consumer->push(event.message);
                return;
            }
        }
        // No consumer with this channel and tag is left, so the delivery is dropped.
        return;
    case AmqpEvent::Type::ConsumerCancelled:
        endConsumers(
            [&](const AmqpConsumer& c) { return c.channel() == event.channel && c.tag() == event.message.consumerTag; },
            std::nullopt);
        return;
    case AmqpEvent::Type::ChannelClosed:
        // The listener hears of the error before the channel's consumers receive it.
        reportError(*event.error);
        endChannel(event.channel, event.error);
        return;
    }
}

// m_closed stays false here, so run() still accepts operations after a loss.
void AmqpClient::onLoss(const AmqpError& error) {
    auto keep = shared_from_this();
    reportError(error);
    endAll(error);
}

void AmqpClient::onOperationFailed(int channel, const AmqpError& error) {
    // A missing queue counts too, because the broker closes the channel over it. Errors of the
    // whole connection are left to onLoss().
    if (error.kind() == AmqpErrorKind::ChannelClosed || error.kind() == AmqpErrorKind::QueueNotFound)
        endChannel(channel, error);
}

// May run twice for one channel, as when closeChannel() follows a failed operation: the second
// call finds no entry and no consumers.
void AmqpClient::endChannel(int channel, const std::optional<AmqpError>& error) {
    if (auto it = m_channels.find(channel); it != m_channels.end()) {
        if (auto handle = it->second.lock()) handle->m_open = false;
        m_channels.erase(it);
    }
    endConsumers([channel](const AmqpConsumer& c) { return c.channel() == channel; }, error);
}

void AmqpClient::endAll(const std::optional<AmqpError>& error) {
    for (auto& [number, weak] : std::exchange(m_channels, {}))
        if (auto handle = weak.lock()) handle->m_open = false;
    endConsumers([](const AmqpConsumer&) { return true; }, error);
}

void AmqpClient::endConsumers(const std::function<bool(const AmqpConsumer&)>& which,
                              const std::optional<AmqpError>& error) {
    // Taken out first: a handler may open or close things on this client.
    std::vector<std::shared_ptr<AmqpConsumer>> ending;
    // Moves the matches to the second list in their order; the shared pointers there keep them
    // alive while they are told.
    std::erase_if(m_consumers, [&](const auto& consumer) {
        if (!which(*consumer)) return false;
        ending.push_back(consumer);
        return true;
    });
    for (const auto& consumer : ending) {
        if (error)
            consumer->push(*error);
        else
            consumer->push(AmqpConsumer::Done{});
    }
}

void AmqpClient::reportError(const AmqpError& error) {
    if (m_errorListener) m_errorListener(error);
}

} // namespace gs
