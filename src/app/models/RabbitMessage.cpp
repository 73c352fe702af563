/*
 * Turns a queue envelope into a typed message and back. The envelope's method decides which
 * variant alternative is filled, and the address accessors then look into that alternative, so
 * callers can compare addresses without knowing the kind. Unreadable input surfaces as a JsonError
 * instead of a half-filled message.
 */
#include "app/models/RabbitMessage.h"

#include "support/time/DateTimeText.h"

namespace gs {

UpdateConfigData UpdateConfigData::fromJson(const Json& json) {
    requireObject(json, "data");
    UpdateConfigData d;
    // Both address parts are required here, whereas a task reads its own with an empty default and
    // is left to fail the address comparison.
    d.terminalId = reqText(json, "terminal_id");
    d.key = reqText(json, "key");
    const Json& data = reqMember(json, "data");
    if (!data.is_object()) throw wrongType("data", "an object", data);
    d.data = reqModel<TerminalConfigData>(json, "data");
    return d;
}

Json UpdateConfigData::toJson() const {
    return Json{{"terminal_id", terminalId}, {"key", key}, {"data", data.toJson()}};
}

CreateTaskData CreateTaskData::fromJson(const Json& json) {
    requireObject(json, "data");
    CreateTaskData t;
    t.id = textOr(json, "id", {});
    t.terminalId = textOr(json, "terminal_id", {});
    t.componentKey = textOr(json, "component_key", {});
    t.relative_expiration = intOr(json, "relative_expiration", 0);
    t.method = textOr(json, "method", {});
    const Json& payload = reqMember(json, "payload");
    // Checked before the model is read, so a payload of another JSON type is reported as a wrong
    // type under its own name.
    if (!payload.is_object()) throw wrongType("payload", "an object", payload);
    t.payload = reqModel<AppContext>(json, "payload");
    // An absent time is allowed and leaves createdAt empty, but a time that is present and
    // unreadable refuses the whole task, since the router orders contexts by it.
    if (const auto created = optText(json, "created_at")) {
        t.createdAt = parseIsoDateTime(*created);
        if (!t.createdAt)
            throw JsonError("created_at", "not an ISO 8601 date-time: \"" + created->toStdString() + "\"");
    }
    return t;
}

Json CreateTaskData::toJson() const {
    Json json{{"id", id},
              {"terminal_id", terminalId},
              {"component_key", componentKey},
              {"relative_expiration", relative_expiration},
              {"method", method},
              {"payload", payload.toJson()}};
    // Written only when set, so a task that came without a time is written back without one.
    if (createdAt) json["created_at"] = toIsoText(*createdAt);
    return json;
}

RabbitMessage RabbitMessage::fromJson(const Json& json) {
    requireObject(json, "message");
    RabbitMessage m;
    m.method = reqText(json, "method");
    const Json& data = reqMember(json, "data");
    if (!data.is_object()) throw wrongType("data", "an object", data);
    // The outer method picks the reader. An unknown method keeps its data as raw Json and doesn't
    // fail, which lets the router ignore such a message rather than count it as a decode error.
    if (m.isConfigUpdate())
        m.data = reqModel<UpdateConfigData>(json, "data");
    else if (m.method == QLatin1String("create_task"))
        m.data = reqModel<CreateTaskData>(json, "data");
    else
        m.data = data;
    return m;
}

Json RabbitMessage::toJson() const {
    Json json{{"method", method}};
    std::visit(
        [&json](const auto& d) {
            // Raw Json has no toJson member, so the branch must be settled at compile time; an
            // ordinary if wouldn't compile for that alternative.
            if constexpr (std::is_same_v<std::decay_t<decltype(d)>, Json>)
                json["data"] = d;
            else
                json["data"] = d.toJson();
        },
        data);
    return json;
}

bool RabbitMessage::isGsUpdateContext() const {
    // get_if gives null for the other alternatives, so a config update answers false where
    // std::get would throw.
    const auto* task = std::get_if<CreateTaskData>(&data);
    return task && task->isGsUpdateContext();
}

QString RabbitMessage::addressTerminalId() const {
    if (const auto* task = std::get_if<CreateTaskData>(&data)) return task->terminalId;
    if (const auto* update = std::get_if<UpdateConfigData>(&data)) return update->terminalId;
    return {};
}

QString RabbitMessage::addressComponentKey() const {
    if (const auto* task = std::get_if<CreateTaskData>(&data)) return task->componentKey;
    if (const auto* update = std::get_if<UpdateConfigData>(&data)) return update->key;
    return {};
}

} // namespace gs
