#pragma once

#include "platform/amqp/AmqpError.h"
#include "platform/amqp/AmqpMessage.h"

#include <optional>

namespace gs {

// Something the broker sent that no operation was waiting for.
struct AmqpEvent {
    enum class Type {
        Delivery,          // message for the consumer tagged message.consumerTag on channel
        ConsumerCancelled, // the broker ended that consumer (its queue was deleted)
        ChannelClosed,     // the broker closed channel; error says why
    };

    Type type = Type::Delivery;
    int channel = 0;
    AmqpMessage message;
    std::optional<AmqpError> error;
};

} // namespace gs
