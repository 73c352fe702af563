/*
 * Reads and writes one button bar entry; the link has an empty default, while the labels stay raw
 * JSON whose shape is not checked here.
 */
#include "branding/models/ButtonBarSetting.h"

namespace gs {

ButtonBarSetting ButtonBarSetting::fromJson(const Json& json) {
    requireObject(json, "button bar setting");
    ButtonBarSetting setting;
    setting.link = textOr(json, "link", {});
    if (const Json* labels = optMember(json, "labels")) setting.labels = *labels;
    return setting;
}

Json ButtonBarSetting::toJson() const {
    Json json{{"link", link}};
    putOpt(json, "labels", labels);
    return json;
}

} // namespace gs
