#pragma once

#include "support/json/Json.h"

#include <QByteArray>
#include <QString>

namespace gs {

// One delivered message. Consumers never acknowledge: a delivery counts as acknowledged.
struct AmqpMessage {
    QByteArray body;
    QString consumerTag;
    quint64 deliveryTag = 0;
    QString exchange;
    QString routingKey;
    bool redelivered = false;

    QString text() const { return QString::fromUtf8(body); }
    // The body as a JSON object; an empty body reads as an empty object. Throws JsonError.
    Json json() const;
};

} // namespace gs
