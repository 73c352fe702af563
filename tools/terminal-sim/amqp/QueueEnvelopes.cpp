/*
 * Builds the two JSON messages for a display's queue, both naming the display by terminal id and
 * component key, under "data" beside a "method".
 */
#include "terminal-sim/amqp/QueueEnvelopes.h"

#include <QUuid>

namespace gs::sim {

Json contextEnvelope(const DisplayAddress& display, const Json& context, const std::optional<QDateTime>& createdAt) {
    Json task = Json::object();
    // A new id on each call, so sending the same context twice makes two distinct tasks.
    task["id"] = QUuid::createUuid().toString(QUuid::WithoutBraces);
    task["terminal_id"] = display.terminalId;
    task["component_key"] = display.componentKey;
    task["relative_expiration"] = 0;
    task["method"] = "gs_update_context";
    task["payload"] = context;
    if (createdAt) task["created_at"] = createdAt->toString(Qt::ISODateWithMs);
    return Json{{"method", "create_task"}, {"data", task}};
}

Json configEnvelope(const DisplayAddress& display, const Json& configData) {
    return Json{
        {"method", "update_config"},
        {"data", Json{{"terminal_id", display.terminalId}, {"key", display.componentKey}, {"data", configData}}}};
}

} // namespace gs::sim
