/*
 * Defines the modern design type's keys, fields and values in one table, from which a new full
 * record takes its defaults. The table has no key "title", so a font style given under that key
 * has nowhere to go and is dropped when copyWithFontStyle reads the merged result back.
 */
#include "branding/models/DesignConfigModern.h"

namespace gs {

// Every style and colour field has a row, so none is left unset; a colour field added without one
// would stay an invalid QColor.
DesignConfigModern::DesignConfigModern() { schema().fillDefaults(*this); }

// Defaults equal the light preset except for process, which is 5F4E11 by default, D8B845 in light
// and AB900A in dark. The letter spacing of name and basic is passed as nullopt, meaning not
// given, which is a different argument from 0. The fractions are floating-point divisions: 5.0 / 6
// is about 0.83, where 5 / 6 would be 0.
const DesignTypeSchema<DesignConfigModernOptional, DesignConfigModern>& DesignConfigModern::schema() {
    using O = DesignConfigModernOptional;
    using F = DesignConfigModern;
    // Key, fields, style (family, size, letter spacing, line height, wght, wdth) or colours
    // (default, light preset, dark preset), exactly as the design tables give them.
    static const DesignTypeSchema<O, F> table{
        {
            {"small", &O::styleSmall12, &F::styleSmall12,
             TextStyle::make(QStringLiteral("Pragmatica"), 12, 0.48, 1.25, 550, 90)},
            {"small_2", &O::styleSmall14, &F::styleSmall14,
             TextStyle::make(QStringLiteral("Pragmatica"), 14, 0.56, 15.0 / 14, 650, 80)},
            {"medium", &O::styleMedium20, &F::styleMedium20,
             TextStyle::make(QStringLiteral("Pragmatica"), 20, 0.8, 1, 650, 80)},
            {"name", &O::styleName42, &F::styleName42,
             TextStyle::make(QStringLiteral("Pragmatica"), 42, std::nullopt, 20.0 / 21, 800, 60)},
            {"basic", &O::styleBasic60, &F::styleBasic60,
             TextStyle::make(QStringLiteral("Pragmatica"), 60, std::nullopt, 5.0 / 6, 800, 60)},
            {"big", &O::styleBig100, &F::styleBig100,
             TextStyle::make(QStringLiteral("Pragmatica"), 100, -1, 0.8, 760, 55)},
        },
        {
            {"basic_1", &O::colorBasicF0F0F0, &F::colorBasicF0F0F0, 0xFFF0F0F0, 0xFFF0F0F0, 0xFF202020},
            {"basic_2", &O::colorBasicD0D0D0, &F::colorBasicD0D0D0, 0xFFD0D0D0, 0xFFD0D0D0, 0xFFD0D0D0},
            {"basic_3", &O::colorBasic202020, &F::colorBasic202020, 0xFF202020, 0xFF202020, 0xFFF0F0F0},
            {"plain_1", &O::colorPlain000000, &F::colorPlain000000, 0xFF000000, 0xFF000000, 0xFFFFFFFF},
            {"general", &O::colorGeneralFF6060, &F::colorGeneralFF6060, 0xFFFF6060, 0xFFFF6060, 0xFF490606},
            {"secondary", &O::colorSecondaryFFDC60, &F::colorSecondaryFFDC60, 0xFFFFDC60, 0xFFFFDC60, 0xFFCB552A},
            {"tertiary", &O::colorTertiaryFFEEB1, &F::colorTertiaryFFEEB1, 0xFFFFEEB1, 0xFFFFEEB1, 0xFFFFEEB1},
            {"dark_1", &O::colorDark583030, &F::colorDark583030, 0xFF583030, 0xFF583030, 0xFFA34522},
            {"green", &O::colorGreen00740C, &F::colorGreen00740C, 0xFF00740C, 0xFF00740C, 0xFF00740C},
            {"error", &O::colorError7F0000, &F::colorError7F0000, 0xFF7F0000, 0xFF7F0000, 0xFFFF4343},
            {"success", &O::colorSuccess027F00, &F::colorSuccess027F00, 0xFF027F00, 0xFF027F00, 0xFF037F00},
            {"process", &O::colorProcess, &F::colorProcess, 0xFF5F4E11, 0xFFD8B845, 0xFFAB900A},
            {"hint", &O::colorHint, &F::colorHint, 0xFFFFF1DC, 0xFFFFF1DC, 0xFF981F1F},
        }};
    // The table is static, so the reference stays valid after the call and callers share the same
    // rows.
    return table;
}

} // namespace gs
