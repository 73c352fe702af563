#pragma once

#include <QString>

#include <chrono>

namespace gs {

// Where and how to reach one broker: plain TCP, AMQP 0-9-1, SASL PLAIN.
struct AmqpSettings {
    QString host = QStringLiteral("127.0.0.1");
    int port = 5672;
    QString virtualHost = QStringLiteral("/");
    QString user;
    QString password;
    int maxConnectionAttempts = 5;
    std::chrono::milliseconds attemptTimeout{7000}; // one TCP attempt at a silent address
    std::chrono::milliseconds reconnectWait{1500};  // between two connection attempts
    int maxChannels = 0;                            // 0 lets the broker's limit apply
    int maxFrameSize = 4096;
    std::chrono::seconds heartbeat{5}; // the smaller of this and the broker's proposal is used
    int missedHeartbeatsTolerated = 3; // silent periods before the connection counts as lost
    QString connectionName;            // shown by the broker for this connection
};

} // namespace gs
