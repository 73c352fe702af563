#pragma once

#include "support/json/JsonSerializableModel.h"

namespace gs {

// One entry of the design config's "category_schedule" (carried, not used by the display).
struct TimeInterval : JsonSerializableModel<TimeInterval> {
    static constexpr const char* kTypeName = "TimeInterval";
    QString from;
    QString to;

    static TimeInterval fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
