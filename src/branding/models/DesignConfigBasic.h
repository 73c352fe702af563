/*
 * Declares one design type as two parallel records, one with members that may be absent and one
 * with members that hold values, joined by the table from schema(). JSON is read into the optional
 * record, and fromOptional then turns that into a full one, taking absent styles and colours from
 * a fallback.
 */
#pragma once

#include "branding/models/DesignTypeRecord.h"

namespace gs {

// Declared ahead because the optional record names the full one as a template argument before its
// definition.
struct DesignConfigBasic;

// The basic design type with every member optional (key "design_config_basic").
struct DesignConfigBasicOptional : DesignTypeOptional<DesignConfigBasicOptional, DesignConfigBasic> {
    static constexpr const char* kTypeName = "DesignConfigBasicOptional";

    std::optional<TextStyle> styleSmall12, styleSmall14, styleGSmall2, styleMedium20, styleName40, styleBasic60,
        styleBig100;
    std::optional<DesignLanguages> languages;
    std::optional<QColor> colorPlainFFFFFF, colorPlain000000, colorBasicF8F8F8, colorBasicD8D8D8, color101010,
        colorDark606060, colorSuperDark383838, colorLight202020, colorGeneralFF1E1E, colorGeneral008D42,
        colorSecondaryFEC001, colorSecondaryFE9901, colorGreen43AF00, colorErrorFF1E1E, colorSuccess42AF00, colorHint,
        colorProcess;
};

// The basic design type with every member set; created with the built-in defaults.
struct DesignConfigBasic : DesignTypeFull<DesignConfigBasicOptional, DesignConfigBasic> {
    static constexpr const char* kTypeName = "DesignConfigBasic";

    DesignConfigBasic();

    TextStyle styleSmall12, styleSmall14, styleGSmall2, styleMedium20, styleName40, styleBasic60, styleBig100;
    DesignLanguages languages;
    QColor colorPlainFFFFFF, colorPlain000000, colorBasicF8F8F8, colorBasicD8D8D8, color101010, colorDark606060,
        colorSuperDark383838, colorLight202020, colorGeneralFF1E1E, colorGeneral008D42, colorSecondaryFEC001,
        colorSecondaryFE9901, colorGreen43AF00, colorErrorFF1E1E, colorSuccess42AF00, colorHint, colorProcess;

    // Pairs the fields of both records by member pointer, so a new style or colour needs a field
    // in each and a row here.
    static const DesignTypeSchema<DesignConfigBasicOptional, DesignConfigBasic>& schema();
};

} // namespace gs
