/*
 * Parses a message body into JSON, accepting nothing but an object.
 */
#include "platform/amqp/AmqpMessage.h"

namespace gs {

Json AmqpMessage::json() const {
    if (body.isEmpty()) return Json::object();
    Json value = parseJson(body);
    requireObject(value, "message body");
    return value;
}

} // namespace gs
