#pragma once

#include "support/json/JsonSerializableModel.h"

namespace gs {

// Carried through the build config unchanged.
struct FirebaseConfig : JsonSerializableModel<FirebaseConfig> {
    static constexpr const char* kTypeName = "FirebaseConfig";
    QString android_package_name;
    QString ios_app_id;
    QString ios_bundle_id;

    static FirebaseConfig fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
