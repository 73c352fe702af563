#pragma once

#include "support/json/JsonSerializableModel.h"

#include <optional>

namespace gs {

// One entry of the design config's "button_bar_settings" (carried, not used by the display).
struct ButtonBarSetting : JsonSerializableModel<ButtonBarSetting> {
    static constexpr const char* kTypeName = "ButtonBarSetting";
    QString link;
    std::optional<Json> labels;

    static ButtonBarSetting fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
