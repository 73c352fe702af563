#pragma once

#include "branding/models/DesignConfig.h"
#include "branding/services/DesignRoles.h"

#include <optional>
#include <vector>

namespace gs {

// Holds the current design config, rebuilt from the build config, the built-in default, the
// colour-theme presets and the debug screen's design-type and colour-theme overrides.
class ServiceLumoraDesign {
public:
    // "preset" "basic" and the three design-type records empty.
    static const DesignConfig& defaultDesignConfig();

    ServiceLumoraDesign() { setDesignConfig(defaultDesignConfig()); }

    const DesignConfig& designConfig() const { return m_designConfig; }
    // The design-type records of the current config with every field filled, built once per change:
    // every colour and style choice reads them. Throw when the config has no such record.
    const DesignConfigBasic& basicRecord() const;
    const DesignConfigClassic& classicRecord() const;
    const DesignConfigModern& modernRecord() const;
    // The current design type's roles, mapped once per change. Throws like its record.
    const DesignRoles& roles() const;

    void onBuildConfigUpdate();
    DesignConfig createDesignConfig(const std::optional<DesignConfig>& brandConfig) const;
    DesignConfig applyColorTheme(const DesignConfig& config) const;
    // The first object having a top-level key decides it; nested objects are never merged.
    static Json _mergeMaps(const std::vector<Json>& maps);

    // Debug overrides: set (none clears), rebuild, then post EventDesignUpdate.
    void setDesignConfigType(const std::optional<QString>& type);
    void setDesignConfigColor(const std::optional<QString>& theme);

    const std::optional<QString>& designTypeOverride() const { return m_preset; }
    const std::optional<QString>& colorThemeOverride() const { return m_colorTheme; }

private:
    void setDesignConfig(DesignConfig config);
    Json overrides() const;
    static void applyLanguage(Json& merged);

    DesignConfig m_designConfig;
    std::optional<DesignConfigBasic> m_basic;
    std::optional<DesignConfigClassic> m_classic;
    std::optional<DesignConfigModern> m_modern;
    std::optional<DesignRoles> m_roles;
    std::optional<QString> m_preset;
    std::optional<QString> m_colorTheme;
};

} // namespace gs
