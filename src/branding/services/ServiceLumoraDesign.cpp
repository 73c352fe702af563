/*
 * Builds the current design config by laying several JSON sources over each other, and derives
 * from it the full records and roles that callers read. A rebuild runs from onBuildConfigUpdate
 * through createDesignConfig, which merges the sources and applies the language overrides, the
 * colour theme and the styles in that order, to setDesignConfig, which refreshes the derived
 * values together. The two debug setters take the same path and then post an event. A build config
 * must have been applied before a rebuild, because getBuildConfig throws until then.
 */
#include "branding/services/ServiceLumoraDesign.h"

#include "branding/services/ServiceLumoraBaseUrl.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "branding/services/ServiceLumoraDebug.h"
#include "platform/rest/CredentialMask.h"
#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"
#include "support/logger/Log.h"

#include <stdexcept>

namespace gs {

namespace {

// A deep copy through JSON text, so later edits touch nothing the parts came from.
Json viaText(const Json& json) { return Json::parse(json.dump()); }

// Design configs are logged whole; credential members stay masked.
QString text(const Json& json) { return QString::fromStdString(CredentialMask::json(json).dump()); }

// An absent record gives an empty object, which leaves the whole merge in themed to the preset.
template <typename Optional> Json memberJson(const std::optional<Optional>& member) {
    return member ? member->toJson() : Json::object();
}

// The type's own members first, the chosen preset filling the rest, the type's defaults under both.
template <typename Full, typename Optional>
Optional themed(const std::optional<Optional>& member, const Optional& preset) {
    // _mergeMaps keeps the first value it meets for a key, so the record must precede the preset;
    // swapped, the preset would hide the config's own colours.
    const Optional merged = Optional::fromJson(ServiceLumoraDesign::_mergeMaps({memberJson(member), preset.toJson()}));
    return Full::fromOptional(merged, Full()).toOptional();
}

// A missing record stays empty here and only makes its getter throw when someone asks for it.
template <typename Full, typename Optional> std::optional<Full> fullRecord(const std::optional<Optional>& member) {
    return member ? std::optional<Full>(Full::fromOptional(*member, Full())) : std::nullopt;
}

template <typename Full> const Full& present(const std::optional<Full>& record, const char* key) {
    if (!record) throw std::logic_error(std::string("The current design config has no ") + key);
    return *record;
}

} // namespace

const DesignConfigBasic& ServiceLumoraDesign::basicRecord() const { return present(m_basic, kDesignTypeKeys[0]); }
const DesignConfigClassic& ServiceLumoraDesign::classicRecord() const { return present(m_classic, kDesignTypeKeys[1]); }
const DesignConfigModern& ServiceLumoraDesign::modernRecord() const { return present(m_modern, kDesignTypeKeys[2]); }
const DesignRoles& ServiceLumoraDesign::roles() const { return present(m_roles, "record of its design type"); }

void ServiceLumoraDesign::setDesignConfig(DesignConfig config) {
    // The parameter is moved from, so everything below must read m_designConfig.
    m_designConfig = std::move(config);
    m_basic = fullRecord<DesignConfigBasic>(m_designConfig.design_config_basic);
    m_classic = fullRecord<DesignConfigClassic>(m_designConfig.design_config_classic);
    m_modern = fullRecord<DesignConfigModern>(m_designConfig.design_config_modern);
    // The theme comes from the config stored above and the roles from the full records, so this
    // step has to follow both. A missing record gives no roles, and roles() then throws.
    const auto rolesOf = [theme = colorThemeOf(m_designConfig)](const auto& record) {
        return record ? std::optional<DesignRoles>(designRoles(*record, theme)) : std::nullopt;
    };
    // A preset that is none of the three counts as basic.
    m_roles = m_designConfig.isClassic()  ? rolesOf(m_classic)
              : m_designConfig.isModern() ? rolesOf(m_modern)
                                          : rolesOf(m_basic);
}

const DesignConfig& ServiceLumoraDesign::defaultDesignConfig() {
    // Built on first use and shared. The records are empty but present, so the constructor gets a
    // full record for each type and the getters work before the first rebuild.
    static const DesignConfig config = [] {
        DesignConfig c;
        c.preset = QStringLiteral("basic");
        c.design_config_basic = DesignConfigBasicOptional{};
        c.design_config_classic = DesignConfigClassicOptional{};
        c.design_config_modern = DesignConfigModernOptional{};
        return c;
    }();
    return config;
}

Json ServiceLumoraDesign::_mergeMaps(const std::vector<Json>& maps) {
    Json result = Json::object();
    // {"a":1} followed by {"a":2,"b":3} gives {"a":1,"b":3}. A key holding null or an empty object
    // also counts as present and hides the later values.
    for (const Json& map : maps)
        for (const auto& [key, value] : map.items())
            if (!result.contains(key)) result[key] = value;
    return result;
}

void ServiceLumoraDesign::onBuildConfigUpdate() {
    logI(QStringLiteral("вызван"));
    const auto brands = service<ServiceLumoraBaseUrl>()->getLocalization().brands;
    // Only a single brand contributes its config; with none or several, the merge gets an empty
    // object in its place.
    const std::optional<DesignConfig> brandConfig =
        brands.size() == 1 ? std::optional<DesignConfig>(brands.front().config) : std::nullopt;
    // The new config is complete before anything is stored, so an exception while creating it
    // leaves the current design in place.
    setDesignConfig(createDesignConfig(brandConfig));
    logI(QStringLiteral("результат ") + text(m_designConfig.toJson()));
}

Json ServiceLumoraDesign::overrides() const {
    // Unset overrides are left out rather than written as null, because a null would still win in
    // _mergeMaps.
    Json json = Json::object();
    if (m_colorTheme) json["color_theme"] = *m_colorTheme;
    if (m_preset) json["preset"] = *m_preset;
    return json;
}

// Entries under a design type's languages.ru replace that type's own keys of the same name. This
// happens in the merged JSON, before the theme is applied, so the replacements count as the type's
// own values and beat the preset.
void ServiceLumoraDesign::applyLanguage(Json& merged) {
    logI(QStringLiteral("languageCode[ru]"));
    for (const char* key : kDesignTypeKeys) {
        // These are copies, so writing to `merged` below does not disturb the loop, and the log
        // still shows the old value. value() throws on anything but an object, hence the checks
        // before each nested lookup.
        const Json type = merged.value(key, Json::object());
        const Json languages = type.is_object() ? type.value("languages", Json::object()) : Json::object();
        const Json ru = languages.is_object() ? languages.value("ru", Json::object()) : Json::object();
        logI(QStringLiteral("overrides[") + text(ru) + QLatin1Char(']'));
        if (!ru.is_object()) continue;
        for (const auto& [k, value] : ru.items()) {
            const Json current = type.is_object() ? type.value(k, Json()) : Json();
            logI(QStringLiteral("Замена key[") + QString::fromStdString(k) + QStringLiteral("]     [") + text(current) +
                 QStringLiteral("] -> [") + text(value) + QLatin1Char(']'));
            if (merged.contains(key) && merged[key].is_object()) merged[key][k] = value;
        }
    }
}

DesignConfig ServiceLumoraDesign::createDesignConfig(const std::optional<DesignConfig>& brandConfig) const {
    logI(QStringLiteral("вызван"));
    // Fetched before the branch, so a build config is needed even when the default config is in
    // use.
    const BuildConfig& buildConfig = service<ServiceLumoraBuildConfig>()->getBuildConfig();

    std::vector<Json> list;
    if (service<ServiceLumoraDebug>()->isUseDefaultConfig()) {
        list = {overrides(), defaultDesignConfig().toJson()};
    } else {
        // Earlier entries win, from the debug overrides down to the built-in default. Since whole
        // top-level keys are decided, the first source with a design type's record supplies all of
        // it, and fields it lacks are not looked up in later sources.
        list = {overrides(),
                Json::object(),
                brandConfig ? brandConfig->toJson() : Json::object(),
                service<ServiceLumoraBaseUrl>()->getLocalization().config.toJson(),
                buildConfig.generalConfig.config.toJson(),
                defaultDesignConfig().toJson()};
    }
    Json merged = viaText(_mergeMaps(list));
    applyLanguage(merged);

    DesignConfig result = applyColorTheme(DesignConfig::fromJson(viaText(merged)));
    // The styles go on last, over records the theme has already filled, and only for the current
    // design type; the other two records keep their themed values.
    if (result.isBasic() && result.design_config_basic)
        result.design_config_basic =
            result.design_config_basic->copyWithFontStyle(result.font_styles).copyWithColorStyle(result.color_styles);
    else if (result.isClassic() && result.design_config_classic)
        result.design_config_classic =
            result.design_config_classic->copyWithFontStyle(result.font_styles).copyWithColorStyle(result.color_styles);
    else if (result.isModern() && result.design_config_modern)
        result.design_config_modern =
            result.design_config_modern->copyWithFontStyle(result.font_styles).copyWithColorStyle(result.color_styles);
    logI(QStringLiteral("результат ") + text(result.toJson()));
    return result;
}

DesignConfig ServiceLumoraDesign::applyColorTheme(const DesignConfig& config) const {
    const auto theme = config.color_theme;
    // An empty optional equals neither value, so without a theme both flags are false and each
    // choice below takes its second branch.
    const bool light = theme == ColorTheme::light;
    const bool dark = theme == ColorTheme::dark;
    // Without a theme each type has its own: basic light, classic dark, modern light.
    const auto basicPreset = dark ? DesignConfigBasicOptional::dark() : DesignConfigBasicOptional::light();
    const auto classicPreset = light ? DesignConfigClassicOptional::light() : DesignConfigClassicOptional::dark();
    const auto modernPreset = dark ? DesignConfigModernOptional::dark() : DesignConfigModernOptional::light();
    // themed returns a record even for an absent member, so all three types are filled, not just
    // the current one.
    return config.copyWith(themed<DesignConfigBasic>(config.design_config_basic, basicPreset),
                           themed<DesignConfigClassic>(config.design_config_classic, classicPreset),
                           themed<DesignConfigModern>(config.design_config_modern, modernPreset));
}

void ServiceLumoraDesign::setDesignConfigType(const std::optional<QString>& type) {
    // The rebuild reads the override through overrides(), so it is stored first; the event goes
    // last so that its receivers find the new design.
    m_preset = type;
    onBuildConfigUpdate();
    service<ToolsEventBus>()->post(EventDesignUpdate{});
}

void ServiceLumoraDesign::setDesignConfigColor(const std::optional<QString>& theme) {
    // Clearing the override removes its key from the merge, and the theme of the remaining sources
    // applies again.
    m_colorTheme = theme;
    onBuildConfigUpdate();
    service<ToolsEventBus>()->post(EventDesignUpdate{});
}

} // namespace gs
