#pragma once

#include "branding/models/GeneralConfig.h"
#include "branding/models/Localization.h"

namespace gs {

// The installation's branding record, packaged as "assets/build_config.json".
struct BuildConfig : JsonSerializableModel<BuildConfig> {
    static constexpr const char* kTypeName = "BuildConfig";
    GeneralConfig generalConfig;
    std::vector<Localization> localizations;
    Json textsModel = Json::object(); // key to text, or key to language code to text

    // The text of `key` in the texts model; of a per-language object the member of `language` when it
    // holds a text, else "ru". None when absent. Throws when the value is neither a text nor such an object.
    std::optional<QString> getTranslate(const QString& key, const QString& language = QStringLiteral("ru")) const;

    static BuildConfig fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
