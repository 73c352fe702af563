/*
 * Checks which field of a basic, classic or modern design record each role is read from, in both
 * colour themes. The three mapping tests hand a table of expected member pointers to
 * expectMapping, which fills a record with distinct values, runs designRoles on it and compares
 * the results through those pointers. The last test takes the other end: it applies build configs
 * and reads the card colour from the current roles.
 */
#include "branding/services/DesignRoles.h"

#include "branding/services/DesignHelpers.h"
#include "support/BrandingTestSupport.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

using R = DesignColorRoles;
using S = DesignStyleRoles;

// A full record whose colours and styles all differ, so a role that reads the wrong field shows; the
// presets share many values (basic's general and error are one red) and cannot tell.
template <typename Full> Full distinctRecord() {
    Full record;
    // Opaque colours counted up from 0xFF000001, then 0xFF000002 and so on, so two colours are
    // equal only if they come from the same field.
    QRgb next = 0xFF000001;
    for (const auto& color : Full::schema().colors) record.*color.full = QColor::fromRgba(next++);
    // Styles differ by font size alone, 1, 2, 3 and so on; the rest of each TextStyle keeps its
    // default, which is enough for a comparison to tell them apart.
    double size = 1;
    for (const auto& style : Full::schema().styles) (record.*style.full).fontSize = size++;
    return record;
}

// One expected colour: the role's member and the field it must equal in each theme. The name is
// kept for the failure message, as a member pointer does not print as a name. A role that ignores
// the theme has the same field twice.
template <typename Full> struct ColorRow {
    const char* role;
    QColor R::*member;
    QColor Full::*light;
    QColor Full::*dark;
};

// Has one field for both themes: expectMapping compares it under light and dark alike, so a style
// that changed with the theme would fail.
template <typename Full> struct StyleRow {
    const char* role;
    TextStyle S::*member;
    TextStyle Full::*field;
};

// The record type has to be given at the call, as in expectMapping<B>, because it cannot be
// deduced from nested braces. Roles left out of the rows are not compared, so a new role needs a
// row in each table.
template <typename Full>
void expectMapping(const std::vector<ColorRow<Full>>& colors, const std::vector<StyleRow<Full>>& styles) {
    const Full record = distinctRecord<Full>();
    for (const ColorTheme theme : {ColorTheme::light, ColorTheme::dark}) {
        // Both passes use the same record, so a difference between them can come only from the
        // theme.
        const DesignRoles roles = designRoles(record, theme);
        for (const auto& row : colors)
            EXPECT_EQ(roles.color.*row.member, record.*(theme == ColorTheme::light ? row.light : row.dark))
                << Full::kTypeName << " " << row.role << (theme == ColorTheme::light ? " light" : " dark");
        for (const auto& row : styles)
            EXPECT_EQ(roles.style.*row.member, record.*row.field) << Full::kTypeName << " " << row.role;
    }
}

TEST(DesignRolesTest, EachBasicRoleReadsItsField) {
    using B = DesignConfigBasic;
    // Only inverse and onInverse change with the theme here: inverse goes from color101010 to
    // colorBasicF8F8F8, onInverse from colorPlainFFFFFF to colorLight202020. The accent, brand and
    // highlight roles share one field, while error must read its own. The colours in the field
    // names play no part, since the record holds counted values.
    expectMapping<B>(
        {
            {"panel", &R::panel, &B::colorBasicF8F8F8, &B::colorBasicF8F8F8},
            {"card", &R::card, &B::colorPlainFFFFFF, &B::colorPlainFFFFFF},
            {"raised", &R::raised, &B::colorBasicF8F8F8, &B::colorBasicF8F8F8},
            {"shade", &R::shade, &B::colorPlain000000, &B::colorPlain000000},
            {"text", &R::text, &B::color101010, &B::color101010},
            {"muted", &R::muted, &B::colorDark606060, &B::colorDark606060},
            {"divider", &R::divider, &B::colorBasicD8D8D8, &B::colorBasicD8D8D8},
            {"accent", &R::accent, &B::colorGeneralFF1E1E, &B::colorGeneralFF1E1E},
            {"onAccent", &R::onAccent, &B::colorBasicF8F8F8, &B::colorBasicF8F8F8},
            {"subdued", &R::subdued, &B::colorBasicF8F8F8, &B::colorBasicF8F8F8},
            {"brand", &R::brand, &B::colorGeneralFF1E1E, &B::colorGeneralFF1E1E},
            {"highlight", &R::highlight, &B::colorGeneralFF1E1E, &B::colorGeneralFF1E1E},
            {"error", &R::error, &B::colorErrorFF1E1E, &B::colorErrorFF1E1E},
            {"success", &R::success, &B::colorSuccess42AF00, &B::colorSuccess42AF00},
            {"label", &R::label, &B::colorGeneral008D42, &B::colorGeneral008D42},
            {"indicator", &R::indicator, &B::colorSecondaryFEC001, &B::colorSecondaryFEC001},
            {"inverse", &R::inverse, &B::color101010, &B::colorBasicF8F8F8},
            {"onInverse", &R::onInverse, &B::colorPlainFFFFFF, &B::colorLight202020},
        },
        {
            {"caption", &S::caption, &B::styleSmall12},
            {"line", &S::line, &B::styleSmall14},
            {"label", &S::label, &B::styleSmall12},
            {"body", &S::body, &B::styleGSmall2},
            {"title", &S::title, &B::styleMedium20},
            {"button", &S::button, &B::styleMedium20},
            {"headline", &S::headline, &B::styleName40},
            {"display", &S::display, &B::styleBasic60},
        });
}

TEST(DesignRolesTest, EachClassicRoleReadsItsField) {
    using C = DesignConfigClassic;
    // The label is the one role here that depends on the theme: colorSecondary625225 in light,
    // colorGeneralD1B155 in dark.
    expectMapping<C>(
        {
            {"panel", &R::panel, &C::colorBasic080808, &C::colorBasic080808},
            {"card", &R::card, &C::colorPlain000000, &C::colorPlain000000},
            {"raised", &R::raised, &C::colorSuperDark303030, &C::colorSuperDark303030},
            {"shade", &R::shade, &C::colorSuperDark303030, &C::colorSuperDark303030},
            {"text", &R::text, &C::colorBasicF8F8F8, &C::colorBasicF8F8F8},
            {"muted", &R::muted, &C::colorDark808080, &C::colorDark808080},
            {"divider", &R::divider, &C::colorBasicD8D8D8, &C::colorBasicD8D8D8},
            {"accent", &R::accent, &C::colorGeneralD1B155, &C::colorGeneralD1B155},
            {"onAccent", &R::onAccent, &C::colorBasic080808, &C::colorBasic080808},
            {"subdued", &R::subdued, &C::colorSecondary625225, &C::colorSecondary625225},
            {"brand", &R::brand, &C::colorGeneralD1B155, &C::colorGeneralD1B155},
            {"highlight", &R::highlight, &C::colorTertiaryF4B500, &C::colorTertiaryF4B500},
            {"error", &R::error, &C::colorErrorD15555, &C::colorErrorD15555},
            {"success", &R::success, &C::colorSuccess51CF5E, &C::colorSuccess51CF5E},
            {"label", &R::label, &C::colorSecondary625225, &C::colorGeneralD1B155},
            {"indicator", &R::indicator, &C::colorGeneralD1B155, &C::colorGeneralD1B155},
            {"inverse", &R::inverse, &C::colorBasic080808, &C::colorBasic080808},
            {"onInverse", &R::onInverse, &C::colorBasicF8F8F8, &C::colorBasicF8F8F8},
        },
        {
            {"caption", &S::caption, &C::styleSmall12},
            {"line", &S::line, &C::styleSmall14},
            {"label", &S::label, &C::styleSmall12},
            {"body", &S::body, &C::styleSmall14},
            {"title", &S::title, &C::styleMedium20},
            {"button", &S::button, &C::styleSmall14},
            {"headline", &S::headline, &C::styleName50},
            {"display", &S::display, &C::styleTitle70},
        });
}

// Four roles in the rows change with the theme: onAccent, highlight, inverse and onInverse. The
// panel is absent from them, since a row needs a field for dark as well, and is checked for light
// after them.
TEST(DesignRolesTest, EachModernRoleReadsItsField) {
    using M = DesignConfigModern;
    // The dark panel is no field of its own: the home screen's table holds its colour.
    expectMapping<M>(
        {
            {"card", &R::card, &M::colorBasicF0F0F0, &M::colorBasicF0F0F0},
            {"raised", &R::raised, &M::colorBasicD0D0D0, &M::colorBasicD0D0D0},
            {"shade", &R::shade, &M::colorPlain000000, &M::colorPlain000000},
            {"text", &R::text, &M::colorBasic202020, &M::colorBasic202020},
            {"muted", &R::muted, &M::colorDark583030, &M::colorDark583030},
            {"divider", &R::divider, &M::colorBasicD0D0D0, &M::colorBasicD0D0D0},
            {"accent", &R::accent, &M::colorSecondaryFFDC60, &M::colorSecondaryFFDC60},
            {"onAccent", &R::onAccent, &M::colorBasic202020, &M::colorBasicF0F0F0},
            {"subdued", &R::subdued, &M::colorDark583030, &M::colorDark583030},
            {"brand", &R::brand, &M::colorGeneralFF6060, &M::colorGeneralFF6060},
            {"highlight", &R::highlight, &M::colorGeneralFF6060, &M::colorTertiaryFFEEB1},
            {"error", &R::error, &M::colorError7F0000, &M::colorError7F0000},
            {"success", &R::success, &M::colorSuccess027F00, &M::colorSuccess027F00},
            {"label", &R::label, &M::colorBasic202020, &M::colorBasic202020},
            {"indicator", &R::indicator, &M::colorSecondaryFFDC60, &M::colorSecondaryFFDC60},
            {"inverse", &R::inverse, &M::colorPlain000000, &M::colorBasicF0F0F0},
            {"onInverse", &R::onInverse, &M::colorBasicF0F0F0, &M::colorBasic202020},
        },
        {
            {"caption", &S::caption, &M::styleSmall12},
            {"line", &S::line, &M::styleSmall14},
            {"label", &S::label, &M::styleSmall14},
            {"body", &S::body, &M::styleSmall14},
            {"title", &S::title, &M::styleMedium20},
            {"button", &S::button, &M::styleMedium20},
            {"headline", &S::headline, &M::styleName42},
            {"display", &S::display, &M::styleBasic60},
        });
    // Two separate calls give equal records, as the counters in distinctRecord start again at each
    // call, so colours can be compared across them.
    EXPECT_EQ(designRoles(distinctRecord<M>(), ColorTheme::light).color.panel, distinctRecord<M>().colorBasicD0D0D0);
}

// The roles follow every rebuild of the design, also one that posts no event, and a preset that is none
// of the three takes basic's, as every other choice by design type does.
TEST(DesignRolesTest, TheCurrentRolesAreTheCurrentDesignTypesAfterEveryRebuild) {
    test::TestServices services{true};
    struct Case {
        const char* design;
        QRgb card;
    };
    // Modern in dark gives 0xFF202020 though the card's field is named colorBasicF0F0F0, so a
    // field name does not tell its current value. The six digits of #123456 become opaque,
    // 0xFF123456. "Classic" with a capital matches no preset name and gets basic's 0xFFFEFEFE.
    const Case cases[] = {
        {R"({"preset": "classic"})", 0xFF000000},
        {R"({"preset": "modern", "color_theme": "dark"})", 0xFF202020},
        {R"({"preset": "basic", "color_styles": {"plain_1": "#123456"}})", 0xFF123456},
        {R"({"preset": "Classic"})", 0xFFFEFEFE},
    };
    // The cases run on the same services, so each also shows that a rebuild drops what the one
    // before had set: the last must not keep the 0xFF123456 of the third.
    for (const Case& c : cases) {
        test::applyBuildConfig(test::buildConfigWithDesign(Json::parse(c.design)));
        EXPECT_EQ(designColors().card, QColor::fromRgba(c.card)) << c.design;
    }
}

} // namespace
} // namespace gs
