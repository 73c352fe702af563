/*
 * Runs the life of one AMQP client and its channel: installClient creates the client, connect
 * opens a channel on it, and close takes both down. Each asynchronous step carries the generation
 * it began with, and a result or error whose number no longer matches is dropped. The callbacks
 * are therefore told only about the current client. installClient must come before connect, which
 * otherwise fails for want of a client.
 */
#include "app/services/AmqpService.h"

#include "platform/amqp/AmqpChannel.h"
#include "platform/amqp/AmqpError.h"
#include "support/async/UnhandledErrors.h"
#include "support/tools/ErrorDescription.h"

#include <QRandomGenerator>

#include <stdexcept>

namespace gs {

Q_LOGGING_CATEGORY(amqpLog, "AMQP")

QString identityHash(const void* object) {
    if (!object) return QStringLiteral("null");
    // The mask keeps 30 bits, so the number is at most 1073741823 and two objects can share one;
    // it serves log lines, not identity checks.
    return QString::number(qHash(reinterpret_cast<quintptr>(object)) & 0x3fffffff);
}

QString AmqpService::randomConnectionName(const QString& name) {
    static const QString alphabet = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz1234567890");
    QString random;
    for (int i = 0; i < 8; ++i) random += alphabet.at(QRandomGenerator::global()->bounded(alphabet.size()));
    return random + QLatin1Char('_') + name;
}

void AmqpService::installClient(AmqpSettings settings) {
    settings.connectionName = randomConnectionName(settings.connectionName);
    // Must move before the listener below is built, because the listener captures the new number
    // by value.
    ++m_generation;
    m_client = AmqpClient::create(std::move(settings));
    // The client's own generation, so errors of a replaced or closed client count as stale.
    std::weak_ptr<AmqpService> weak = weak_from_this();
    // The listener holds the service weakly. The service owns the client, so a strong pointer here
    // would form a cycle and keep both alive.
    m_client->setErrorListener([weak, generation = m_generation](const AmqpError& error) {
        if (auto self = weak.lock()) self->handleError(std::make_exception_ptr(error), generation);
    });
}

std::shared_ptr<AmqpClient> AmqpService::getClient() const {
    if (!m_client) throw std::logic_error("AMQP client не инициализирован");
    return m_client;
}

void AmqpService::setCallbacks(std::function<void()> onConnected, std::function<void()> onDisconnected,
                               ErrorCallback onError) {
    m_onConnected = std::move(onConnected);
    m_onDisconnected = std::move(onDisconnected);
    m_onError = std::move(onError);
}

QCoro::Task<void> AmqpService::connect() {
    // Keeps the service alive while the coroutine is suspended, even if the last outside owner
    // lets go.
    auto self = shared_from_this();
    auto client = getClient();
    // Taken before the first suspension, so the comparison after it can tell whether the client
    // was replaced or closed meanwhile.
    const qint64 g = m_generation;
    qCDebug(amqpLog).noquote() << " [*] AMQP запрошено подключение client[" + identityHash(client.get()) +
                                      "] session[" + QString::number(g) + "]";
    std::shared_ptr<AmqpChannel> channel;
    try {
        channel = co_await client->openChannel();
    } catch (...) {
        handleError(std::current_exception(), g);
        // The error reaches both the callbacks and whoever awaits connect, so a caller must expect
        // to hear of it twice.
        throw;
    }
    // If connect began in generation 3 and close moved it to 4, this channel belongs to nobody. It
    // is closed here and the coroutine ends normally, without onConnected.
    if (g != m_generation) {
        qCDebug(amqpLog).noquote() << " [*] AMQP channel устарел после connect session[" + QString::number(g) + "]";
        co_await channel->close(); // never fails
        co_return;
    }
    onClientConnectedAndChannelCreated(std::move(channel), g);
}

void AmqpService::onClientConnectedAndChannelCreated(std::shared_ptr<AmqpChannel> channel, qint64 generation) {
    if (generation != m_generation) return;
    m_channel = std::move(channel);
    qCDebug(amqpLog).noquote() << QStringLiteral("\x1b[32m AMQP client Connected channel[") +
                                      identityHash(m_channel.get()) + "] session[" + QString::number(generation) + "]";
    if (m_onConnected) m_onConnected();
}

void AmqpService::handleError(std::exception_ptr error, qint64 generation) {
    const QString text = errorText(error);
    if (generation != m_generation) {
        qCDebug(amqpLog).noquote() << " [*] Игнор устаревшей ошибки AMQP session[" + QString::number(generation) +
                                          "] " + text;
        return;
    }
    qCDebug(amqpLog).noquote() << " [*] Исключение AMQP " + text + " session[" + QString::number(generation) + "]";
    if (m_onError) m_onError(error);
    // onError runs first for every current error; onDisconnected follows only for an AmqpError
    // that counts as a disconnect.
    const auto* amqp = errorAs<AmqpError>(error);
    if (amqp && amqp->countsAsDisconnect() && m_onDisconnected) m_onDisconnected();
}

QCoro::Task<void> AmqpService::close() {
    auto self = shared_from_this();
    // Moved on before anything is awaited, so errors the client raises while shutting down are
    // already stale and don't look like a lost connection.
    const qint64 old = m_generation++;
    // The member is emptied before the wait, so an overlapping close finds null and skips it. The
    // channel goes before the client that opened it.
    if (auto channel = std::exchange(m_channel, nullptr)) co_await channel->close();
    if (auto client = std::exchange(m_client, nullptr)) co_await client->close();
    qCDebug(amqpLog).noquote() << " [*] AMQP закрыт session[" + QString::number(old) + "]";
}

} // namespace gs
