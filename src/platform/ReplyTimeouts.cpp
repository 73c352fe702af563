/*
 * Turns the signals of a reply into phases and keeps one timer for the current phase. Entering a
 * phase, even the same one again, restarts that timer; when it fires, the phase is stored as
 * expired and the reply is aborted.
 */
#include "platform/ReplyTimeouts.h"

namespace gs {

ReplyTimeouts::ReplyTimeouts(QNetworkReply& reply, Scheduler& scheduler, const HttpRequestOptions& options)
    : m_reply(reply), m_scheduler(scheduler), m_connect(options.connectTimeout), m_send(options.sendTimeout),
      m_receive(options.receiveTimeout) {
    using Type = HttpError::Type;
    m_connections.push_back(QObject::connect(&reply, &QNetworkReply::uploadProgress, [this](qint64 sent, qint64) {
        // Upload progress that comes in once receiving has begun must not move the phase back.
        if (sent > 0 && m_phase != Type::receiveTimeout) enter(Type::sendTimeout);
    }));
    m_connections.push_back(
        QObject::connect(&reply, &QNetworkReply::requestSent, [this] { enter(Type::receiveTimeout); }));
    m_connections.push_back(
        QObject::connect(&reply, &QNetworkReply::metaDataChanged, [this] { enter(Type::receiveTimeout); }));
    m_connections.push_back(QObject::connect(&reply, &QNetworkReply::downloadProgress,
                                             [this](qint64, qint64) { enter(Type::receiveTimeout); }));
    enter(Type::connectionTimeout);
}

ReplyTimeouts::~ReplyTimeouts() {
    m_timer.cancel();
    for (const auto& connection : m_connections) QObject::disconnect(connection);
}

Milliseconds ReplyTimeouts::limit(HttpError::Type phase) const {
    if (phase == HttpError::Type::connectionTimeout) return m_connect;
    if (phase == HttpError::Type::sendTimeout) return m_send;
    return m_receive;
}

void ReplyTimeouts::enter(HttpError::Type phase) {
    m_phase = phase;
    m_timer.cancel();
    const Milliseconds duration = limit(phase);
    // A limit of zero or less means no timeout for this phase.
    if (duration.count() <= 0) return;
    m_timer = m_scheduler.singleShot(duration, [this] {
        if (m_reply.isFinished()) return;
        // Stored before abort(), because the finished signal comes from inside that call and its
        // handlers may ask expired().
        m_expired = m_phase;
        m_reply.abort();
    });
}

} // namespace gs
