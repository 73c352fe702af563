#pragma once

namespace gs {

// The flags of a queue declaration. A passive declaration only checks that the queue exists;
// the broker then ignores the other flags.
struct AmqpQueueOptions {
    bool passive = false;
    bool durable = false;
    bool exclusive = false;
    bool autoDelete = false;
};

} // namespace gs
