/*
 * Builds the exception text and sorts error kinds by whether they count as a disconnect. The
 * constructor hands its arguments to describe(), which takes the prefix from kindName(), so what()
 * carries both kind and detail; the kind and reply code are also kept as fields for callers that
 * branch on them.
 */
#include "platform/amqp/AmqpError.h"

namespace gs {

namespace {

std::string describe(AmqpErrorKind kind, const QString& detail, int replyCode) {
    QString text = AmqpError::kindName(kind) + QStringLiteral(": ") + detail;
    // Zero means no reply code and adds no bracket; ChannelClosed with detail "gone" and code 404
    // reads "AMQP channel closed: gone (404)".
    if (replyCode != 0) text += QStringLiteral(" (") + QString::number(replyCode) + QLatin1Char(')');
    return text.toStdString();
}

} // namespace

AmqpError::AmqpError(AmqpErrorKind kind, const QString& detail, int replyCode)
    : std::runtime_error(describe(kind, detail, replyCode)), m_kind(kind), m_replyCode(replyCode) {}

bool AmqpError::countsAsDisconnect() const {
    // With no default case, compilers can warn when a new kind is missing here.
    switch (m_kind) {
    case AmqpErrorKind::ConnectionFailed:
    case AmqpErrorKind::LoginRefused:
    case AmqpErrorKind::ConnectionClosed:
    case AmqpErrorKind::ChannelClosed:
    case AmqpErrorKind::QueueNotFound:
    case AmqpErrorKind::Protocol: return true;
    case AmqpErrorKind::HeartbeatMissed:
    case AmqpErrorKind::Closed: return false;
    }
    return false;
}

QString AmqpError::kindName(AmqpErrorKind kind) {
    switch (kind) {
    case AmqpErrorKind::ConnectionFailed: return QStringLiteral("AMQP connection failed");
    case AmqpErrorKind::LoginRefused: return QStringLiteral("AMQP login refused");
    case AmqpErrorKind::ConnectionClosed: return QStringLiteral("AMQP connection closed");
    case AmqpErrorKind::ChannelClosed: return QStringLiteral("AMQP channel closed");
    case AmqpErrorKind::QueueNotFound: return QStringLiteral("AMQP queue not found");
    case AmqpErrorKind::Protocol: return QStringLiteral("AMQP protocol error");
    case AmqpErrorKind::HeartbeatMissed: return QStringLiteral("AMQP heartbeat missed");
    case AmqpErrorKind::Closed: return QStringLiteral("AMQP client closed");
    }
    return QStringLiteral("AMQP error");
}

} // namespace gs
