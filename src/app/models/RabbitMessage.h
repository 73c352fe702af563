#pragma once

#include "app/models/AppContext.h"
#include "app/models/TerminalConfigData.h"

#include <QDateTime>

#include <optional>
#include <variant>

namespace gs {

// A configuration update addressed to one display.
struct UpdateConfigData {
    QString terminalId;
    QString key;
    TerminalConfigData data;

    static UpdateConfigData fromJson(const Json& json);
    Json toJson() const;
};

// A task from the terminal; "gs_update_context" carries the application context.
struct CreateTaskData {
    QString id;
    QString terminalId;
    QString componentKey;
    qint64 relative_expiration = 0;
    QString method;
    AppContext payload;
    std::optional<QDateTime> createdAt;

    static CreateTaskData fromJson(const Json& json);
    Json toJson() const;
    bool isGsUpdateContext() const { return method == QLatin1String("gs_update_context"); }
};

// The JSON envelope of every message on the display's queue.
struct RabbitMessage {
    QString method;
    std::variant<UpdateConfigData, CreateTaskData, Json> data;

    // Throws JsonError when the envelope or what it carries cannot be read.
    static RabbitMessage fromJson(const Json& json);
    Json toJson() const;

    bool isConfigUpdate() const { return method == QLatin1String("update_config"); }
    bool isGsUpdateContext() const;
    // The addressed display's terminal id and component key; empty for unknown kinds.
    QString addressTerminalId() const;
    QString addressComponentKey() const;
};

} // namespace gs
