/*
 * Converts the general settings to and from JSON, using two tables of keys and member pointers,
 * one for the plain texts and one for the optional ones. The nested design and Firebase configs
 * are handled by hand between the two loops. The object check comes first, before any key is
 * looked up.
 */
#include "branding/models/GeneralConfig.h"

namespace gs {

namespace {

using G = GeneralConfig;
// Texts that always have a value: a missing key reads as the empty default and toJson writes it
// anyway, so a round trip can add keys the input lacked.
const std::pair<const char*, QString G::*> kTexts[] = {{"title", &G::title},
                                                       {"slug", &G::slug},
                                                       {"icon", &G::icon},
                                                       {"icon_background_color", &G::icon_background_color},
                                                       {"appstore_app_id", &G::appstore_app_id},
                                                       {"google_play_app_id", &G::google_play_app_id},
                                                       {"app_gallery_app_id", &G::app_gallery_app_id},
                                                       {"intercom_app_id", &G::intercom_app_id},
                                                       {"intercom_ios_api_key", &G::intercom_ios_api_key},
                                                       {"intercom_android_api_key", &G::intercom_android_api_key},
                                                       {"deep_link_schema", &G::deep_link_schema},
                                                       {"vendor_version", &G::vendor_version},
                                                       {"miniapp_auth_url", &G::miniapp_auth_url}};
// Texts whose absence is kept apart from an empty value.
const std::pair<const char*, std::optional<QString> G::*> kOptionalTexts[] = {
    {"google_services_config", &G::google_services_config},
    {"google_service_info", &G::google_service_info},
    {"agconnect_services", &G::agconnect_services}};

} // namespace

GeneralConfig GeneralConfig::fromJson(const Json& json) {
    requireObject(json, "general config");
    GeneralConfig config;
    for (const auto& [key, member] : kTexts) config.*member = textOr(json, key, {});
    // A missing design config becomes a default one, so toJson can write it without a check,
    // unlike firebase_config, which stays absent.
    config.config = optModel<DesignConfig>(json, "config").value_or(DesignConfig{});
    config.firebase_config = optModel<FirebaseConfig>(json, "firebase_config");
    for (const auto& [key, member] : kOptionalTexts) config.*member = optText(json, key);
    return config;
}

Json GeneralConfig::toJson() const {
    Json json = Json::object();
    for (const auto& [key, member] : kTexts) json[key] = this->*member;
    json["config"] = config.toJson();
    // Left out when absent, so reading the result gives an absent config again.
    if (firebase_config) json["firebase_config"] = firebase_config->toJson();
    for (const auto& [key, member] : kOptionalTexts) putOpt(json, key, this->*member);
    return json;
}

} // namespace gs
