/*
 * Loads and writes the branding record and looks up its texts. fromJson gives defaults to absent
 * parts and keeps the texts as raw JSON, so the shape of a single text is looked at only when
 * getTranslate asks for it.
 */
#include "branding/models/BuildConfig.h"

#include "branding/models/BrandingCodecs.h"

namespace gs {

std::optional<QString> BuildConfig::getTranslate(const QString& key, const QString& language) const {
    const auto it = textsModel.find(key.toStdString());
    if (it == textsModel.end()) return std::nullopt;
    try {
        if (!it->is_object()) return JsonCodec<QString>::read(*it);
        // An empty text counts as missing here, but not in the "ru" read below: {"en": "", "ru":
        // "Menu"} asked for "en" gives "Menu", while an empty "ru" is returned as it is.
        if (auto text = readMember<QString>(*it, language.toStdString().c_str()); text && !text->isEmpty()) return text;
        return readMember<QString>(*it, "ru");
    } catch (const JsonError& e) {
        throw e.under("texts_model." + key.toStdString());
    }
}

BuildConfig BuildConfig::fromJson(const Json& json) {
    requireObject(json, "build config");
    BuildConfig config;
    config.generalConfig = optModel<GeneralConfig>(json, "general_config").value_or(GeneralConfig{});
    config.localizations =
        readMember<std::vector<Localization>>(json, "localizations").value_or(std::vector<Localization>{});
    if (const Json* texts = optMember(json, "texts_model")) {
        try {
            config.textsModel = requireObject(*texts, "texts model");
        } catch (const JsonError& e) {
            throw e.under("texts_model");
        }
    }
    return config;
}

Json BuildConfig::toJson() const {
    return Json{{"general_config", generalConfig.toJson()},
                {"localizations", JsonCodec<std::vector<Localization>>::write(localizations)},
                {"texts_model", textsModel}};
}

} // namespace gs
