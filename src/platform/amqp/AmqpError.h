#pragma once

#include <QString>

#include <stdexcept>

namespace gs {

// What went wrong with the broker; the listener tells a lost link from a passing error by it.
enum class AmqpErrorKind {
    ConnectionFailed, // the TCP connection could not be opened within the allowed attempts
    LoginRefused,     // the broker refused the user, the password or the virtual host
    ConnectionClosed, // an open connection ended: the broker closed it or the socket broke
    ChannelClosed,    // the broker closed a channel
    QueueNotFound,    // the named queue does not exist; the broker closed the channel
    Protocol,         // the library could not read or write the protocol; the connection is dropped
    HeartbeatMissed,  // the broker stayed silent past the heartbeat limit; the connection is dropped
    Closed,           // the client or the channel had already been closed by its owner
};

class AmqpError : public std::runtime_error {
public:
    // replyCode: the broker's reply code (320, 403, 404, 530...), 0 when the broker sent none.
    AmqpError(AmqpErrorKind kind, const QString& detail, int replyCode = 0);

    AmqpErrorKind kind() const { return m_kind; }
    int replyCode() const { return m_replyCode; }

    // A failed connection, a refused login, a closed connection or channel, a missing queue and a
    // protocol failure count as a disconnect; a missed heartbeat and a closed client do not.
    bool countsAsDisconnect() const;

    static QString kindName(AmqpErrorKind kind);

private:
    AmqpErrorKind m_kind;
    int m_replyCode;
};

} // namespace gs
