#pragma once

#include "support/json/Json.h"

#include <optional>

namespace gs {

// A task posted to the terminals service and the stored task it answers with.

struct TaskPayload {
    QString terminal_id;
    QString device_name;
    QString component_key;

    static TaskPayload fromJson(const Json& json);
    Json toJson() const;
};

struct TaskData {
    QString method;
    qint64 relative_expiration = 0; // seconds
    TaskPayload payload;

    static TaskData fromJson(const Json& json);
    Json toJson() const;
};

struct TaskResponse {
    QString id;
    QString terminalId;
    QString componentKey;
    qint64 relative_expiration = 0;
    QString method;
    std::optional<Json> payload; // an object
    qint64 status = 0;
    std::optional<Json> result;
    QString updated_at;
    QString createdAt;

    static TaskResponse fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
