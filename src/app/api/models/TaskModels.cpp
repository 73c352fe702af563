#include "app/api/models/TaskModels.h"

namespace gs {

Json TaskPayload::toJson() const {
    return Json{{"terminal_id", terminal_id}, {"device_name", device_name}, {"component_key", component_key}};
}

Json TaskData::toJson() const {
    return Json{{"method", method}, {"relative_expiration", relative_expiration}, {"payload", payload.toJson()}};
}

TaskResponse TaskResponse::fromJson(const Json& json) {
    requireObject(json, "task response");
    TaskResponse task;
    task.id = reqText(json, "id");
    task.terminalId = reqText(json, "terminal_id");
    task.componentKey = reqText(json, "component_key");
    task.relative_expiration = reqInt(json, "relative_expiration");
    task.method = reqText(json, "method");
    if (const Json* payload = optMember(json, "payload")) {
        if (!payload->is_object()) throw JsonError("payload", "expected an object, got " + jsonTypeName(*payload));
        task.payload = *payload;
    }
    task.status = reqInt(json, "status");
    if (const Json* result = optMember(json, "result")) task.result = *result;
    task.updated_at = reqText(json, "updated_at");
    task.createdAt = reqText(json, "created_at");
    return task;
}

Json TaskResponse::toJson() const {
    Json json{{"id", id},
              {"terminal_id", terminalId},
              {"component_key", componentKey},
              {"relative_expiration", relative_expiration},
              {"method", method}};
    putOpt(json, "payload", payload);
    json["status"] = status;
    putOpt(json, "result", result);
    json["updated_at"] = updated_at;
    json["created_at"] = createdAt;
    return json;
}

} // namespace gs
