#pragma once

#include "support/json/JsonSerializableModel.h"

namespace gs {

// The design config's "maps" (carried, not used by the display).
struct MapsConfig : JsonSerializableModel<MapsConfig> {
    static constexpr const char* kTypeName = "MapsConfig";
    QString map_service;
    QString homescreen_map;
    QString map_style;
    QString api_key;
    QString yandex_web_api_key;

    static MapsConfig fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
