/*
 * Holds the modern design type in two forms: a sparse record for JSON, presets and overrides, and
 * a complete one for use once the gaps are filled. Both forward their work to the table that
 * schema() returns, through the bases in DesignTypeRecord.h.
 */
#pragma once

#include "branding/models/DesignTypeRecord.h"

namespace gs {

struct DesignConfigModern;

// The modern design type with every member optional (key "design_config_modern").
struct DesignConfigModernOptional : DesignTypeOptional<DesignConfigModernOptional, DesignConfigModern> {
    static constexpr const char* kTypeName = "DesignConfigModernOptional";

    // An empty field makes fromOptional take the fallback's value for it, while a set one wins.
    std::optional<TextStyle> styleSmall12, styleSmall14, styleMedium20, styleName42, styleBasic60, styleBig100;
    std::optional<DesignLanguages> languages;
    std::optional<QColor> colorBasicF0F0F0, colorBasicD0D0D0, colorBasic202020, colorPlain000000, colorGeneralFF6060,
        colorSecondaryFFDC60, colorTertiaryFFEEB1, colorDark583030, colorGreen00740C, colorError7F0000,
        colorSuccess027F00, colorProcess, colorHint;
};

// The modern design type with every member set; created with the built-in defaults.
struct DesignConfigModern : DesignTypeFull<DesignConfigModernOptional, DesignConfigModern> {
    static constexpr const char* kTypeName = "DesignConfigModern";

    DesignConfigModern();

    TextStyle styleSmall12, styleSmall14, styleMedium20, styleName42, styleBasic60, styleBig100;
    DesignLanguages languages;
    QColor colorBasicF0F0F0, colorBasicD0D0D0, colorBasic202020, colorPlain000000, colorGeneralFF6060,
        colorSecondaryFFDC60, colorTertiaryFFEEB1, colorDark583030, colorGreen00740C, colorError7F0000,
        colorSuccess027F00, colorProcess, colorHint;

    // Static because the bases call it as Full::schema(), with no record at hand when reading JSON
    // or making a preset.
    static const DesignTypeSchema<DesignConfigModernOptional, DesignConfigModern>& schema();
};

} // namespace gs
