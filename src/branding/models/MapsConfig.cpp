/*
 * Copies five map settings between JSON and text fields, without checking them against known
 * services or styles. A missing key takes an empty default, so toJson writes all five keys even
 * when the input held none.
 */
#include "branding/models/MapsConfig.h"

namespace gs {

MapsConfig MapsConfig::fromJson(const Json& json) {
    requireObject(json, "maps");
    MapsConfig maps;
    maps.map_service = textOr(json, "map_service", {});
    maps.homescreen_map = textOr(json, "homescreen_map", {});
    maps.map_style = textOr(json, "map_style", {});
    maps.api_key = textOr(json, "api_key", {});
    maps.yandex_web_api_key = textOr(json, "yandex_web_api_key", {});
    return maps;
}

Json MapsConfig::toJson() const {
    return Json{{"map_service", map_service},
                {"homescreen_map", homescreen_map},
                {"map_style", map_style},
                {"api_key", api_key},
                {"yandex_web_api_key", yandex_web_api_key}};
}

} // namespace gs
