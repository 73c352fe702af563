/*
 * Converts a posted task and the stored task sent back to and from JSON. TaskData nests a
 * TaskPayload, while TaskResponse keeps its payload and result as raw Json, so an answer is not
 * tied to the shape of the payload that was posted. One record per model serves both directions.
 */
#include "app/api/models/TaskModels.h"

#include "support/json/JsonRecord.h"

namespace gs {

namespace {

const JsonRecord<TaskPayload> kTaskPayloadRecord{"task payload",
                                                 {field("terminal_id", &TaskPayload::terminal_id),
                                                  field("device_name", &TaskPayload::device_name),
                                                  field("component_key", &TaskPayload::component_key)}};

// A task with relative_expiration 60 has that number beside "method", and the terminal and device
// names one level down under "payload".
const JsonRecord<TaskData> kTaskDataRecord{"task",
                                           {field("method", &TaskData::method),
                                            field("relative_expiration", &TaskData::relative_expiration),
                                            field("payload", &TaskData::payload)}};

// terminalId, componentKey and createdAt differ in style from their snake_case keys; renaming a
// member is harmless, renaming a key changes the wire format. Only payload names a required kind,
// result does not.
const JsonRecord<TaskResponse> kTaskResponseRecord{
    "task response",
    {field("id", &TaskResponse::id), field("terminal_id", &TaskResponse::terminalId),
     field("component_key", &TaskResponse::componentKey),
     field("relative_expiration", &TaskResponse::relative_expiration), field("method", &TaskResponse::method),
     keptField("payload", &TaskResponse::payload, Json::value_t::object, "an object"),
     field("status", &TaskResponse::status), keptField("result", &TaskResponse::result),
     field("updated_at", &TaskResponse::updated_at), field("created_at", &TaskResponse::createdAt)}};

} // namespace

TaskPayload TaskPayload::fromJson(const Json& json) { return kTaskPayloadRecord.read(json); }
Json TaskPayload::toJson() const { return kTaskPayloadRecord.write(*this); }

TaskData TaskData::fromJson(const Json& json) { return kTaskDataRecord.read(json); }
Json TaskData::toJson() const { return kTaskDataRecord.write(*this); }

TaskResponse TaskResponse::fromJson(const Json& json) { return kTaskResponseRecord.read(json); }
Json TaskResponse::toJson() const { return kTaskResponseRecord.write(*this); }

} // namespace gs
