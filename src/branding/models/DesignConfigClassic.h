/*
 * Declares the classic design type's optional and full records, which share field names and differ
 * in whether a field may be empty. Overrides and presets work on the optional form, and the full
 * form results once a fallback has filled the absent styles and colours.
 */
#pragma once

#include "branding/models/DesignTypeRecord.h"

namespace gs {

struct DesignConfigClassic;

// The classic design type with every member optional (key "design_config_classic").
struct DesignConfigClassicOptional : DesignTypeOptional<DesignConfigClassicOptional, DesignConfigClassic> {
    static constexpr const char* kTypeName = "DesignConfigClassicOptional";

    std::optional<TextStyle> styleSmall12, styleSmall14, styleMedium20, styleName50, styleBasic60, styleBig110,
        styleTitle70;
    // Has no row in the table: the schema reaches it by this name and the JSON key "languages", so
    // both records must call it languages.
    std::optional<DesignLanguages> languages;
    std::optional<QColor> colorBasicF8F8F8, colorBasicD8D8D8, colorBasic080808, colorDark808080, colorDark686868,
        colorSuperDark303030, colorPlain000000, colorGeneralD1B155, colorSecondary625225, colorTertiaryF4B500,
        colorHintFFF1DC, colorErrorD15555, colorSuccess51CF5E, colorProcess;
};

// The classic design type with every member set; created with the built-in defaults.
struct DesignConfigClassic : DesignTypeFull<DesignConfigClassicOptional, DesignConfigClassic> {
    static constexpr const char* kTypeName = "DesignConfigClassic";

    DesignConfigClassic();

    TextStyle styleSmall12, styleSmall14, styleMedium20, styleName50, styleBasic60, styleBig110, styleTitle70;
    DesignLanguages languages;
    QColor colorBasicF8F8F8, colorBasicD8D8D8, colorBasic080808, colorDark808080, colorDark686868, colorSuperDark303030,
        colorPlain000000, colorGeneralD1B155, colorSecondary625225, colorTertiaryF4B500, colorHintFFF1DC,
        colorErrorD15555, colorSuccess51CF5E, colorProcess;

    static const DesignTypeSchema<DesignConfigClassicOptional, DesignConfigClassic>& schema();
};

} // namespace gs
