/*
 * Reads and writes one tap bar entry, with empty texts and order 0 for missing keys; entries that
 * leave out order therefore share the same value.
 */
#include "branding/models/TapBarSetting.h"

namespace gs {

TapBarSetting TapBarSetting::fromJson(const Json& json) {
    requireObject(json, "tap bar setting");
    TapBarSetting setting;
    setting.deeplink = textOr(json, "deeplink", {});
    setting.icon = textOr(json, "icon", {});
    setting.icon_active = textOr(json, "icon_active", {});
    setting.order = intOr(json, "order", 0);
    return setting;
}

Json TapBarSetting::toJson() const {
    return Json{{"deeplink", deeplink}, {"icon", icon}, {"icon_active", icon_active}, {"order", order}};
}

} // namespace gs
