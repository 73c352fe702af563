/*
 * Reads three app identifiers as texts and writes them back under the same keys; one missing from
 * the JSON takes an empty default and is still written, as an empty text.
 */
#include "branding/models/FirebaseConfig.h"

namespace gs {

FirebaseConfig FirebaseConfig::fromJson(const Json& json) {
    requireObject(json, "firebase config");
    FirebaseConfig config;
    config.android_package_name = textOr(json, "android_package_name", {});
    config.ios_app_id = textOr(json, "ios_app_id", {});
    config.ios_bundle_id = textOr(json, "ios_bundle_id", {});
    return config;
}

Json FirebaseConfig::toJson() const {
    return Json{
        {"android_package_name", android_package_name}, {"ios_app_id", ios_app_id}, {"ios_bundle_id", ios_bundle_id}};
}

} // namespace gs
