/*
 * Defines the built-in look of the basic design type as one table of text styles and colours. Each
 * row ties a JSON key to a member of the optional overrides record, to the matching member of the
 * complete record, and to the default values. The constructor fills a new object from this table,
 * so the defaults are kept in one place.
 */
#include "branding/models/DesignConfigBasic.h"

namespace gs {

// The first construction also builds the table, as schema() creates it on demand. Building the
// table must therefore never create a DesignConfigBasic itself, since re-entering the
// initialisation of a local static is undefined.
DesignConfigBasic::DesignConfigBasic() { schema().fillDefaults(*this); }

// Line height is a multiple of the size: 12 with 1.25 gives 15, and 14 with 17.0 / 14 gives 17.
// The decimal point matters, as 5 / 6 in integers would be 0. Colours are ARGB with FF as opaque
// alpha; "plain_1" is the only row whose default and light preset differ. Both member pointers of
// a row must name the same setting, because a mix-up between members of equal type still compiles.
const DesignTypeSchema<DesignConfigBasicOptional, DesignConfigBasic>& DesignConfigBasic::schema() {
    using O = DesignConfigBasicOptional;
    using F = DesignConfigBasic;
    // Key, fields, style (family, size, letter spacing, line height, wght, wdth) or colours
    // (default, light preset, dark preset), exactly as the design tables give them.
    static const DesignTypeSchema<O, F> table{
        {
            {"small", &O::styleSmall12, &F::styleSmall12,
             TextStyle::make(QStringLiteral("Pragmatica"), 12, 0.48, 1.25, 450, 90)},
            {"small_2", &O::styleSmall14, &F::styleSmall14,
             TextStyle::make(QStringLiteral("Pragmatica"), 14, 0.24, 17.0 / 14, 600, 80)},
            {"g_small_2", &O::styleGSmall2, &F::styleGSmall2,
             TextStyle::make(QStringLiteral("Pragmatica"), 16, 0.32, 1.125, 600, 80)},
            {"medium", &O::styleMedium20, &F::styleMedium20,
             TextStyle::make(QStringLiteral("Pragmatica"), 20, 0.4, 1, 600, 80)},
            {"name", &O::styleName40, &F::styleName40,
             TextStyle::make(QStringLiteral("Pragmatica"), 40, -0.4, 0.875, 700, 50)},
            {"basic", &O::styleBasic60, &F::styleBasic60,
             TextStyle::make(QStringLiteral("Pragmatica"), 60, -0.6, 5.0 / 6, 700, 50)},
            {"big", &O::styleBig100, &F::styleBig100,
             TextStyle::make(QStringLiteral("Pragmatica"), 100, -2, 0.8, 700, 50)},
        },
        {
            {"plain_1", &O::colorPlainFFFFFF, &F::colorPlainFFFFFF, 0xFFFFFFFF, 0xFFFEFEFE, 0xFF000000},
            {"plain_2", &O::colorPlain000000, &F::colorPlain000000, 0xFF000000, 0xFF000000, 0xFFFFFFFF},
            {"basic_1", &O::colorBasicF8F8F8, &F::colorBasicF8F8F8, 0xFFF8F8F8, 0xFFF8F8F8, 0xFF202020},
            {"basic_2", &O::colorBasicD8D8D8, &F::colorBasicD8D8D8, 0xFFD8D8D8, 0xFFD8D8D8, 0xFF646464},
            {"basic_3", &O::color101010, &F::color101010, 0xFF101010, 0xFF101010, 0xFFF8F8F8},
            {"dark_1", &O::colorDark606060, &F::colorDark606060, 0xFF606060, 0xFF606060, 0xFF606060},
            {"superdark", &O::colorSuperDark383838, &F::colorSuperDark383838, 0xFF383838, 0xFF383838, 0xFF383838},
            {"light", &O::colorLight202020, &F::colorLight202020, 0xFF202020, 0xFF202020, 0xFFD8D8D8},
            {"general", &O::colorGeneralFF1E1E, &F::colorGeneralFF1E1E, 0xFFFF1E1E, 0xFFFF1E1E, 0xFFFF4040},
            {"general_v2", &O::colorGeneral008D42, &F::colorGeneral008D42, 0xFF008D42, 0xFF008D42, 0xFF008D42},
            {"secondary", &O::colorSecondaryFEC001, &F::colorSecondaryFEC001, 0xFFFEC001, 0xFFFEC001, 0xFFD4A000},
            {"secondary_v2", &O::colorSecondaryFE9901, &F::colorSecondaryFE9901, 0xFFFE9901, 0xFFFE9901, 0xFFFE9901},
            {"green", &O::colorGreen43AF00, &F::colorGreen43AF00, 0xFF43AF00, 0xFF43AF00, 0xFF43AF00},
            {"error", &O::colorErrorFF1E1E, &F::colorErrorFF1E1E, 0xFFFF1E1E, 0xFFFF1E1E, 0xFFFF1E1E},
            {"success", &O::colorSuccess42AF00, &F::colorSuccess42AF00, 0xFF42AF00, 0xFF42AF00, 0xFF43AF00},
            {"hint", &O::colorHint, &F::colorHint, 0xFFFFF1DC, 0xFFFFF1DC, 0xFF505050},
            {"process", &O::colorProcess, &F::colorProcess, 0xFFFEC001, 0xFFFEC001, 0xFFFEC001},
        }};
    return table;
}

} // namespace gs
