/*
 * Supplies the classic design type's table of text styles and colours, and fills a new full record
 * from it. The same rows drive reading, writing, defaults and both presets, so a change to a row's
 * key or field reaches all of these at once. The table is built on the first call to schema() and
 * then shared.
 */
#include "branding/models/DesignConfigClassic.h"

namespace gs {

// Sets the styles and colours from the table; languages has no row and keeps its
// default-constructed value. The table holds only keys, member pointers and values, so building it
// creates no DesignConfigClassic and cannot come back into this constructor.
DesignConfigClassic::DesignConfigClassic() { schema().fillDefaults(*this); }

// Each colour is 0xAARRGGBB, so the leading FF makes it opaque. The hex in a field's name matches
// its default, not both presets: colorBasicF8F8F8 holds F8F8F8 by default and in the dark preset,
// but 080808 in the light one. In each row here the default equals the dark preset. Line heights
// such as 9.0 / 11 need the decimal point, since 9 / 11 in integers is 0 while this gives about
// 0.82.
const DesignTypeSchema<DesignConfigClassicOptional, DesignConfigClassic>& DesignConfigClassic::schema() {
    using O = DesignConfigClassicOptional;
    using F = DesignConfigClassic;
    // Key, fields, style (family, size, letter spacing, line height, wght, wdth) or colours
    // (default, light preset, dark preset), exactly as the design tables give them.
    static const DesignTypeSchema<O, F> table{
        {
            {"small", &O::styleSmall12, &F::styleSmall12,
             TextStyle::make(QStringLiteral("Pragmatica"), 12, 0.48, 1.25, 550, 90)},
            {"small_2", &O::styleSmall14, &F::styleSmall14,
             TextStyle::make(QStringLiteral("Pragmatica"), 14, 0.42, 15.0 / 14, 500, 90)},
            {"medium", &O::styleMedium20, &F::styleMedium20,
             TextStyle::make(QStringLiteral("Pragmatica"), 20, 0.4, 1, 600, 80)},
            {"name", &O::styleName50, &F::styleName50,
             TextStyle::make(QStringLiteral("Helsa Display"), 50, -1, 1, std::nullopt, std::nullopt)},
            {"basic", &O::styleBasic60, &F::styleBasic60,
             TextStyle::make(QStringLiteral("Pragmatica"), 50, -0.5, 1, 378, 65)},
            {"big", &O::styleBig110, &F::styleBig110,
             TextStyle::make(QStringLiteral("Helsa Display"), 110, -2.2, 9.0 / 11, std::nullopt, std::nullopt)},
            {"title", &O::styleTitle70, &F::styleTitle70,
             TextStyle::make(QStringLiteral("Helsa Display"), 70, -1.4, 6.0 / 7, 400, 60)},
        },
        {
            {"basic_1", &O::colorBasicF8F8F8, &F::colorBasicF8F8F8, 0xFFF8F8F8, 0xFF080808, 0xFFF8F8F8},
            {"basic_2", &O::colorBasicD8D8D8, &F::colorBasicD8D8D8, 0xFFD8D8D8, 0xFF303030, 0xFFD8D8D8},
            {"basic_3", &O::colorBasic080808, &F::colorBasic080808, 0xFF080808, 0xFFF8F8F8, 0xFF080808},
            {"dark_1", &O::colorDark808080, &F::colorDark808080, 0xFF808080, 0xFF808080, 0xFF808080},
            {"dark_2", &O::colorDark686868, &F::colorDark686868, 0xFF686868, 0xFF686868, 0xFF686868},
            {"superdark", &O::colorSuperDark303030, &F::colorSuperDark303030, 0xFF303030, 0xFFD8D8D8, 0xFF303030},
            {"plain_1", &O::colorPlain000000, &F::colorPlain000000, 0xFF000000, 0xFFFFFFFF, 0xFF000000},
            {"general", &O::colorGeneralD1B155, &F::colorGeneralD1B155, 0xFFD1B155, 0xFF977C2C, 0xFFD1B155},
            {"secondary", &O::colorSecondary625225, &F::colorSecondary625225, 0xFF625225, 0xFF625225, 0xFF625225},
            {"tertiary", &O::colorTertiaryF4B500, &F::colorTertiaryF4B500, 0xFFF4B500, 0xFFF4B500, 0xFFF4B500},
            {"hint", &O::colorHintFFF1DC, &F::colorHintFFF1DC, 0xFFFFF1DC, 0xFFFCFCFC, 0xFFFFF1DC},
            {"error", &O::colorErrorD15555, &F::colorErrorD15555, 0xFFD15555, 0xFFD15555, 0xFFD15555},
            {"success", &O::colorSuccess51CF5E, &F::colorSuccess51CF5E, 0xFF51CF5E, 0xFF51CF5E, 0xFF51CF5E},
            {"process", &O::colorProcess, &F::colorProcess, 0xFFFFDC60, 0xFFCD9800, 0xFFFFDC60},
        }};
    return table;
}

} // namespace gs
