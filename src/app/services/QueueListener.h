#pragma once

#include "app/api/models/ConnectModels.h"

#include <QCoroTask>

namespace gs {

// The listener of the display's queue as registration starts it, with the broker settings of the
// answer. ServiceRabbit is the one; the terminals service reaches it through this face, since the
// listener itself asks the terminals service for the display's identity.
class QueueListener {
public:
    virtual ~QueueListener() = default;

    // Completes when the consumer is set up; a second start while one runs waits for that one.
    virtual QCoro::Task<void> startListen(RabbitMQConfig config) = 0;
};

} // namespace gs
