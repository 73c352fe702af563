/*
 * Speaks AMQP through rabbitmq-c with blocking calls. open() connects and logs in, the channel
 * operations send a request and pass the broker's reply to check(), and waitForEvent() turns what
 * the broker sends on its own into events. A fault of one channel removes it from m_channels and
 * leaves the connection up. A fault of an established connection goes through recordLoss(), which
 * destroys the library state and keeps the error until takeLoss() fetches it.
 */
#include "platform/amqp/AmqpConnection.h"

#include <amqp.h>
#include <amqp_framing.h>
#include <amqp_tcp_socket.h>

#include <thread>

namespace gs {

namespace {

// Closing waits this long at most for the broker's acknowledgement.
constexpr std::chrono::seconds kCloseTimeout{2};

// Splits into whole seconds and the remaining microseconds: 1500 ms arrives as 1500000 and gives
// tv_sec 1 and tv_usec 500000.
timeval toTimeval(std::chrono::microseconds duration) {
    timeval tv{};
    tv.tv_sec = static_cast<decltype(tv.tv_sec)>(duration.count() / 1000000);
    tv.tv_usec = static_cast<decltype(tv.tv_usec)>(duration.count() % 1000000);
    return tv;
}

// Borrows the array's memory without copying, so the array must outlive the library call; callers
// therefore keep their converted strings in named locals. The cast is needed because the library's
// struct has no const pointer.
amqp_bytes_t bytes(const QByteArray& data) {
    return amqp_bytes_t{static_cast<size_t>(data.size()), const_cast<char*>(data.constData())};
}

// Copies, as byteArray() does, so the result stays valid after the library releases its buffers.
QString text(amqp_bytes_t data) {
    return QString::fromUtf8(static_cast<const char*>(data.bytes), static_cast<qsizetype>(data.len));
}

QByteArray byteArray(amqp_bytes_t data) {
    return QByteArray(static_cast<const char*>(data.bytes), static_cast<qsizetype>(data.len));
}

QString libraryText(int status) { return QString::fromUtf8(amqp_error_string2(status)); }

// Separates silence from a broken socket, so a caller can tell a missed heartbeat from a closed
// connection; other statuses count as Protocol.
AmqpError libraryError(int status) {
    switch (status) {
    case AMQP_STATUS_HEARTBEAT_TIMEOUT: return AmqpError(AmqpErrorKind::HeartbeatMissed, libraryText(status));
    case AMQP_STATUS_SOCKET_ERROR:
    case AMQP_STATUS_CONNECTION_CLOSED:
    case AMQP_STATUS_SOCKET_CLOSED: return AmqpError(AmqpErrorKind::ConnectionClosed, libraryText(status));
    default: return AmqpError(AmqpErrorKind::Protocol, libraryText(status));
    }
}

// The key is referenced, not copied, so it has to outlive the entry; the callers pass literals.
amqp_table_entry_t entry(const char* key, amqp_field_value_t value) {
    amqp_table_entry_t e{};
    e.key = amqp_cstring_bytes(key);
    e.value = value;
    return e;
}

} // namespace

AmqpConnection::AmqpConnection(Pause pause) : m_pause(std::move(pause)) {}

AmqpConnection::~AmqpConnection() { close(); }

int AmqpConnection::negotiatedHeartbeat(const AmqpSettings& settings) {
    // rabbitmq-c drops the connection after two silent periods, so ask for the period that makes
    // two of them last as long as the tolerated silence.
    const auto silence = settings.heartbeat.count() * std::max(1, settings.missedHeartbeatsTolerated);
    // Rounds up so that two periods are not shorter than the tolerated silence: a heartbeat of 5
    // with 1 tolerated miss gives (5 + 1) / 2 = 3, and two periods last 6. With 10 and 3 the
    // silence is 30 and the period 15.
    return static_cast<int>((silence + 1) / 2);
}

// Sleeps the whole time and returns true, so with this pause open() is not interrupted between
// attempts.
bool AmqpConnection::sleepPause(std::chrono::milliseconds wait) {
    std::this_thread::sleep_for(wait);
    return true;
}

// Leaves an open connection as it is. Otherwise it tries to reach the broker up to the configured
// number of times, then logs in once; a failed login is not retried.
void AmqpConnection::open(const AmqpSettings& settings) {
    if (isOpen()) return;
    const QByteArray host = settings.host.toUtf8();
    const int attempts = std::max(1, settings.maxConnectionAttempts);
    for (int attempt = 1;; ++attempt) {
        // Each attempt gets a fresh state, since a failed one is destroyed together with its
        // socket.
        amqp_connection_state_t state = amqp_new_connection();
        amqp_socket_t* socket = amqp_tcp_socket_new(state);
        timeval timeout = toTimeval(settings.attemptTimeout);
        const int status = socket ? amqp_socket_open_noblock(socket, host.constData(), settings.port, &timeout)
                                  : AMQP_STATUS_NO_MEMORY;
        if (status == AMQP_STATUS_OK) {
            // Stored only once the socket is open, so failed attempts leave no half-open
            // connection behind.
            m_state = state;
            break;
        }
        amqp_destroy_connection(state);
        // Checked before the pause: with 3 attempts there are two pauses, and the third failure
        // throws without waiting.
        if (attempt >= attempts)
            throw AmqpError(AmqpErrorKind::ConnectionFailed, settings.host + QLatin1Char(':') +
                                                                 QString::number(settings.port) +
                                                                 QStringLiteral(" after ") + QString::number(attempts) +
                                                                 QStringLiteral(" attempts: ") + libraryText(status));
        // A pause that returns false means the wait was broken off, and no further attempt is
        // made.
        if (!m_pause(settings.reconnectWait))
            throw AmqpError(AmqpErrorKind::Closed, QStringLiteral("closed while connecting"));
    }
    login(settings);
    // Numbers start again for each connection; 0 is reserved by the protocol for the connection
    // itself.
    m_nextChannel = 1;
    // An error kept from an earlier connection must not be taken for a loss of this one.
    m_loss.reset();
}

// Announces the client's properties and performs the handshake. On failure it drops the connection
// and throws, without recording a loss, so the error reaches only the caller.
void AmqpConnection::login(const AmqpSettings& settings) {
    const QByteArray name = settings.connectionName.toUtf8();
    // The broker then ends a consumer whose queue disappears, instead of leaving it silent.
    amqp_field_value_t yes{};
    yes.kind = AMQP_FIELD_KIND_BOOLEAN;
    yes.value.boolean = 1;
    amqp_table_entry_t capabilityEntries[] = {entry("consumer_cancel_notify", yes)};
    amqp_field_value_t capabilities{};
    capabilities.kind = AMQP_FIELD_KIND_TABLE;
    capabilities.value.table = amqp_table_t{1, capabilityEntries};
    amqp_field_value_t connectionName{};
    connectionName.kind = AMQP_FIELD_KIND_UTF8;
    connectionName.value.bytes = bytes(name);
    // The nested tables point into locals of this function, which have to stay alive until the
    // login call returns.
    amqp_table_entry_t propertyEntries[] = {entry("connection_name", connectionName),
                                            entry("capabilities", capabilities)};
    const amqp_table_t properties{2, propertyEntries};

    const amqp_rpc_reply_t reply = amqp_login_with_properties(
        m_state, settings.virtualHost.toUtf8().constData(), settings.maxChannels, settings.maxFrameSize,
        negotiatedHeartbeat(settings), &properties, AMQP_SASL_METHOD_PLAIN, settings.user.toUtf8().constData(),
        settings.password.toUtf8().constData());
    if (reply.reply_type == AMQP_RESPONSE_NORMAL) return;
    // A broker that answers the handshake by closing the connection has refused the login; other
    // failures below count as a failed connection.
    if (reply.reply_type == AMQP_RESPONSE_SERVER_EXCEPTION && reply.reply.id == AMQP_CONNECTION_CLOSE_METHOD) {
        const auto* closing = static_cast<amqp_connection_close_t*>(reply.reply.decoded);
        // Copied before drop(), which frees the memory holding the broker's text.
        const AmqpError error(AmqpErrorKind::LoginRefused, text(closing->reply_text), closing->reply_code);
        amqp_connection_close_ok_t ok{};
        amqp_send_method(m_state, 0, AMQP_CONNECTION_CLOSE_OK_METHOD, &ok);
        drop();
        throw error;
    }
    const QString problem = reply.reply_type == AMQP_RESPONSE_LIBRARY_EXCEPTION ? libraryText(reply.library_error)
                                                                                : QStringLiteral("unexpected reply");
    drop();
    throw AmqpError(AmqpErrorKind::ConnectionFailed, QStringLiteral("handshake failed: ") + problem);
}

int AmqpConnection::openChannel() {
    if (!isOpen()) throw AmqpError(AmqpErrorKind::Closed, QStringLiteral("the connection is not open"));
    // A number is used up even when opening fails, so it does not come back during this
    // connection.
    const int channel = m_nextChannel++;
    amqp_channel_open(m_state, static_cast<amqp_channel_t>(channel));
    // Throws on failure, so only a channel the broker has confirmed gets into m_channels.
    check(amqp_get_rpc_reply(m_state), channel, AmqpErrorKind::ChannelClosed);
    m_channels.insert(channel);
    return channel;
}

void AmqpConnection::declareQueue(int channel, const QString& name, const AmqpQueueOptions& options) {
    requireChannel(channel);
    const QByteArray queue = name.toUtf8();
    amqp_queue_declare(m_state, static_cast<amqp_channel_t>(channel), bytes(queue), options.passive, options.durable,
                       options.exclusive, options.autoDelete, amqp_empty_table);
    // A 404 from the broker becomes QueueNotFound; another refusal that closes the channel becomes
    // ChannelClosed.
    check(amqp_get_rpc_reply(m_state), channel, AmqpErrorKind::QueueNotFound);
}

void AmqpConnection::deleteQueue(int channel, const QString& name) {
    requireChannel(channel);
    const QByteArray queue = name.toUtf8();
    // Both conditions, if-unused and if-empty, are off: the queue goes even if it has consumers or
    // messages.
    amqp_queue_delete(m_state, static_cast<amqp_channel_t>(channel), bytes(queue), 0, 0);
    check(amqp_get_rpc_reply(m_state), channel, AmqpErrorKind::QueueNotFound);
}

void AmqpConnection::consume(int channel, const QString& queue, const QString& consumerTag) {
    requireChannel(channel);
    const QByteArray queueName = queue.toUtf8();
    const QByteArray tag = consumerTag.toUtf8();
    // The flags are no-local off, no-ack on and exclusive off. With no-ack the broker regards a
    // message as settled once sent, which is why nothing here acknowledges deliveries.
    amqp_basic_consume(m_state, static_cast<amqp_channel_t>(channel), bytes(queueName), bytes(tag), 0, 1, 0,
                       amqp_empty_table);
    check(amqp_get_rpc_reply(m_state), channel, AmqpErrorKind::QueueNotFound);
}

void AmqpConnection::publish(int channel, const QString& exchange, const QString& routingKey, const QByteArray& body) {
    requireChannel(channel);
    const QByteArray exchangeName = exchange.toUtf8();
    const QByteArray key = routingKey.toUtf8();
    // Publishing has no reply in the protocol, so this status covers only the local send. A
    // missing exchange shows up later, when the broker closes the channel.
    const int status = amqp_basic_publish(m_state, static_cast<amqp_channel_t>(channel), bytes(exchangeName),
                                          bytes(key), 0, 0, nullptr, bytes(body));
    if (status != AMQP_STATUS_OK) lose(libraryError(status));
}

void AmqpConnection::closeChannel(int channel) {
    if (!isOpen() || !m_channels.contains(channel)) return;
    const amqp_rpc_reply_t reply =
        amqp_channel_close(m_state, static_cast<amqp_channel_t>(channel), AMQP_REPLY_SUCCESS);
    // Erased before the check, so the channel is forgotten even if the reply is an error.
    m_channels.erase(channel);
    try {
        check(reply, channel, AmqpErrorKind::ChannelClosed);
    } catch (const AmqpError&) {
        // The channel is gone either way; a lost connection stays recorded for takeLoss().
    }
}

void AmqpConnection::close() {
    if (!isOpen()) return;
    timeval timeout = toTimeval(kCloseTimeout);
    // Without a limit, a broker that no longer answers could hold up the close, and the destructor
    // with it.
    amqp_set_rpc_timeout(m_state, &timeout);
    amqp_connection_close(m_state, AMQP_REPLY_SUCCESS);
    drop();
}

// Waits for one event. None means the time ran out, a frame was ignored, or the connection is
// gone; the caller tells the last case apart with takeLoss(). The library handles heartbeats
// inside its own calls, so an open connection needs this called regularly.
std::optional<AmqpEvent> AmqpConnection::waitForEvent(std::chrono::milliseconds timeout) {
    if (!isOpen()) return std::nullopt;
    // Lets the library reuse the memory of frames already handled; otherwise it would grow with
    // the traffic.
    amqp_maybe_release_buffers(m_state);
    amqp_envelope_t envelope;
    timeval wait = toTimeval(timeout);
    const amqp_rpc_reply_t reply = amqp_consume_message(m_state, &envelope, &wait, 0);
    if (reply.reply_type == AMQP_RESPONSE_NORMAL) {
        AmqpEvent event;
        event.type = AmqpEvent::Type::Delivery;
        event.channel = envelope.channel;
        // The fields are copied out because destroying the envelope frees its memory.
        event.message.body = byteArray(envelope.message.body);
        event.message.consumerTag = text(envelope.consumer_tag);
        event.message.deliveryTag = envelope.delivery_tag;
        event.message.exchange = text(envelope.exchange);
        event.message.routingKey = text(envelope.routing_key);
        event.message.redelivered = envelope.redelivered != 0;
        amqp_destroy_envelope(&envelope);
        return event;
    }
    if (reply.reply_type == AMQP_RESPONSE_LIBRARY_EXCEPTION) {
        // A quiet period is normal and is not a loss.
        if (reply.library_error == AMQP_STATUS_TIMEOUT) return std::nullopt;
        // A method frame other than a delivery is waiting in the queue.
        if (reply.library_error == AMQP_STATUS_UNEXPECTED_STATE) return readUnexpectedFrame();
    }
    try {
        check(reply, envelope.channel, AmqpErrorKind::ChannelClosed);
    } catch (const AmqpError& error) {
        // Still open: the broker closed only the channel whose delivery it interrupted.
        if (isOpen()) return channelClosedEvent(envelope.channel, error);
    }
    // Reached only once the connection has been dropped; the error waits in m_loss.
    return std::nullopt;
}

// Takes the frame that amqp_consume_message() left in the queue and handles the three methods that
// matter: channel close, connection close and consumer cancel.
std::optional<AmqpEvent> AmqpConnection::readUnexpectedFrame() {
    amqp_frame_t frame;
    // A zero timeout: the frame is already there, so this must not wait for another.
    timeval now{};
    const int status = amqp_simple_wait_frame_noblock(m_state, &frame, &now);
    if (status == AMQP_STATUS_TIMEOUT) return std::nullopt;
    if (status != AMQP_STATUS_OK) {
        recordLoss(libraryError(status));
        return std::nullopt;
    }
    if (frame.frame_type != AMQP_FRAME_METHOD) return std::nullopt;
    switch (frame.payload.method.id) {
    case AMQP_CHANNEL_CLOSE_METHOD:
        return channelClosedEvent(frame.channel, acceptChannelClose(frame.channel, frame.payload.method.decoded));
    case AMQP_CONNECTION_CLOSE_METHOD: acceptConnectionClose(frame.payload.method.decoded); return std::nullopt;
    // Sent because login() announced consumer_cancel_notify, for example when the consumer's queue
    // is deleted.
    case AMQP_BASIC_CANCEL_METHOD: {
        const auto* cancel = static_cast<amqp_basic_cancel_t*>(frame.payload.method.decoded);
        AmqpEvent event;
        event.type = AmqpEvent::Type::ConsumerCancelled;
        event.channel = frame.channel;
        event.message.consumerTag = text(cancel->consumer_tag);
        return event;
    }
    default: return std::nullopt; // nothing this client asked for (flow control, returns)
    }
}

// Confirms the broker's close, forgets the channel and returns the error for the caller to throw
// or to put into an event.
AmqpError AmqpConnection::acceptChannelClose(int channel, const void* method, AmqpErrorKind notFoundKind) {
    const auto* closing = static_cast<const amqp_channel_close_t*>(method);
    amqp_channel_close_ok_t ok{};
    amqp_send_method(m_state, static_cast<amqp_channel_t>(channel), AMQP_CHANNEL_CLOSE_OK_METHOD, &ok);
    m_channels.erase(channel);
    // For declareQueue(), reply code 404 gives QueueNotFound, while 406 (conflicting queue
    // options) gives ChannelClosed.
    const AmqpErrorKind kind = closing->reply_code == AMQP_NOT_FOUND ? notFoundKind : AmqpErrorKind::ChannelClosed;
    return AmqpError(kind, text(closing->reply_text), closing->reply_code);
}

void AmqpConnection::acceptConnectionClose(const void* method) {
    const auto* closing = static_cast<const amqp_connection_close_t*>(method);
    // Built first, because recordLoss() frees the memory the reply text lies in; the confirmation
    // also has to go out before that.
    const AmqpError error(AmqpErrorKind::ConnectionClosed, text(closing->reply_text), closing->reply_code);
    amqp_connection_close_ok_t ok{};
    amqp_send_method(m_state, 0, AMQP_CONNECTION_CLOSE_OK_METHOD, &ok);
    recordLoss(error);
}

AmqpEvent AmqpConnection::channelClosedEvent(int channel, const AmqpError& error) {
    AmqpEvent event;
    event.type = AmqpEvent::Type::ChannelClosed;
    event.channel = channel;
    // Must be set for this type: AmqpClient::onEvent() dereferences it without asking.
    event.error = error;
    return event;
}

// Hands out a loss once; the next call returns none until another is recorded.
std::optional<AmqpError> AmqpConnection::takeLoss() { return std::exchange(m_loss, std::nullopt); }

// Fails here with Closed instead of sending on a closed channel, which the protocol treats as an
// error of the whole connection.
void AmqpConnection::requireChannel(int channel) const {
    if (!isOpen()) throw AmqpError(AmqpErrorKind::Closed, QStringLiteral("the connection is not open"));
    if (!m_channels.contains(channel))
        throw AmqpError(AmqpErrorKind::Closed,
                        QStringLiteral("channel ") + QString::number(channel) + QStringLiteral(" is closed"));
}

// Returns only for a normal reply. A closed channel throws and leaves the connection open;
// everything else records a loss and throws.
void AmqpConnection::check(const amqp_rpc_reply_t& reply, int channel, AmqpErrorKind notFoundKind) {
    switch (reply.reply_type) {
    case AMQP_RESPONSE_NORMAL: return;
    // lose() always throws, so control does not fall through into the next case.
    case AMQP_RESPONSE_LIBRARY_EXCEPTION: lose(libraryError(reply.library_error));
    case AMQP_RESPONSE_SERVER_EXCEPTION:
        if (reply.reply.id == AMQP_CHANNEL_CLOSE_METHOD) {
            throw acceptChannelClose(channel, reply.reply.decoded, notFoundKind);
        }
        if (reply.reply.id == AMQP_CONNECTION_CLOSE_METHOD) {
            acceptConnectionClose(reply.reply.decoded);
            // Set just before by acceptConnectionClose(), so there is a value to throw.
            throw *m_loss;
        }
        lose(AmqpError(AmqpErrorKind::Protocol, QStringLiteral("unexpected method from the broker")));
    case AMQP_RESPONSE_NONE: break;
    }
    lose(AmqpError(AmqpErrorKind::Protocol, QStringLiteral("no reply from the library")));
}

// Keeps the error without throwing, for callers such as readUnexpectedFrame() that report by
// returning.
void AmqpConnection::recordLoss(const AmqpError& error) {
    drop();
    m_loss = error;
}

void AmqpConnection::lose(const AmqpError& error) {
    recordLoss(error);
    throw error;
}

// Ends the connection locally, without a word to the broker. Clearing the channels makes
// requireChannel() refuse their old numbers; calling it again does no harm.
void AmqpConnection::drop() {
    if (m_state) amqp_destroy_connection(m_state);
    m_state = nullptr;
    m_channels.clear();
}

} // namespace gs
