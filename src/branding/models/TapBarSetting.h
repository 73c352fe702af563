#pragma once

#include "support/json/JsonSerializableModel.h"

namespace gs {

// One entry of the design config's "tapbar_settings" (carried, not used by the display).
struct TapBarSetting : JsonSerializableModel<TapBarSetting> {
    static constexpr const char* kTypeName = "TapBarSetting";
    QString deeplink;
    QString icon;
    QString icon_active;
    qint64 order = 0;

    static TapBarSetting fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
