#pragma once

#include "support/json/Json.h"

#include <optional>

namespace gs {

// The terminal's settings for the display: part of the registration answer and of the queue's
// configuration updates.
struct TerminalConfigData {
    std::optional<qint64> session_timeout_minutes;
    std::optional<QString> settings_pin;

    static TerminalConfigData fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
