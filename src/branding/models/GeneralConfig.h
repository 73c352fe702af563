/*
 * Declares the general settings record, with fields that fall into three kinds: texts with an
 * empty default, a design config that is there in every record, and optional parts that may be
 * absent.
 */
#pragma once

#include "branding/models/DesignConfig.h"
#include "branding/models/FirebaseConfig.h"

namespace gs {

// The build config's general settings; of these the display uses only the design config.
struct GeneralConfig : JsonSerializableModel<GeneralConfig> {
    static constexpr const char* kTypeName = "GeneralConfig";
    // Each of these texts down to miniapp_auth_url needs a row in kTexts in GeneralConfig.cpp to
    // be read and written.
    QString title;
    QString slug;
    QString icon;
    QString icon_background_color;
    QString appstore_app_id;
    QString google_play_app_id;
    QString app_gallery_app_id;
    QString intercom_app_id;
    QString intercom_ios_api_key;
    QString intercom_android_api_key;
    QString deep_link_schema;
    QString vendor_version;
    QString miniapp_auth_url;
    DesignConfig config;
    std::optional<FirebaseConfig> firebase_config;
    std::optional<QString> google_services_config;
    std::optional<QString> google_service_info;
    std::optional<QString> agconnect_services;

    static GeneralConfig fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
