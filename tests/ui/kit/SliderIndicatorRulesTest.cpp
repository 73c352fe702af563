/*
 * Checks the pure rules behind the slider's page indicator: its colours and text style for a
 * design, whether it is shown and as what, and which page a scroll position stands for. The look
 * is read from the active design, so those tests create the services and call useDesign() before
 * asking for it. The page index is computed from its two arguments alone and needs no services.
 */
#include "ui/kit/SliderIndicatorRules.h"

#include "branding/services/ServiceLumoraDesign.h"
#include "support/BrandingTestSupport.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gs {
namespace {

// Both halves are needed: the preset comes from the build configuration, the theme is then set on
// the design service.
void useDesign(const char* preset, const char* theme) {
    test::applyBuildConfig(test::buildConfigWithDesign(Json{{"preset", preset}}));
    service<ServiceLumoraDesign>()->setDesignConfigColor(QString::fromLatin1(theme));
}

TEST(SliderIndicatorRulesTest, TheLookFollowsTheDesignTypeAndTheme) {
    test::TestServices services{true};
    struct Case {
        const char* preset;
        const char* theme;
        QRgb container, current, text;
        double otherSize;
        double textSize, wght, lineHeight;
    };
    // Line heights are multiples of the font size, so 17.0 / 14 means 17 units of line for a 14
    // unit font, about 1.214.
    const std::vector<Case> cases{
        {"basic", "light", 0xFF101010, 0xFFFEC001, 0xFFFEFEFE, 10, 12, 450, 1.25},
        {"basic", "dark", 0xFF202020, 0xFFD4A000, 0xFFD8D8D8, 10, 14, 600, 17.0 / 14},
        {"classic", "light", 0xFFF8F8F8, 0xFF977C2C, 0xFF080808, 10, 12, 550, 1.25},
        {"classic", "dark", 0xFF080808, 0xFFD1B155, 0xFFF8F8F8, 10, 12, 550, 1.25},
        {"modern", "light", 0xFF000000, 0xFFFFDC60, 0xFFF0F0F0, 6, 14, 700, 1.0},
        {"modern", "dark", 0xFF202020, 0xFFCB552A, 0xFFF0F0F0, 6, 14, 700, 1.0},
    };
    for (const Case& c : cases) {
        useDesign(c.preset, c.theme);
        const std::string name = std::string(c.preset) + " " + c.theme;
        // Two pages are below the threshold of 6 and use no text, yet the text colour and style
        // must be filled in all the same.
        const kit::SliderIndicatorLook look = kit::sliderIndicatorLook(2, 6);
        // fromRgba keeps the alpha byte, the leading FF in the table, so a look that became
        // translucent would fail here.
        EXPECT_EQ(look.container, QColor::fromRgba(c.container)) << name;
        EXPECT_EQ(look.pillFill, look.container) << name;
        EXPECT_EQ(look.current, QColor::fromRgba(c.current)) << name;
        EXPECT_EQ(look.text, QColor::fromRgba(c.text)) << name;
        EXPECT_EQ(look.otherSize, c.otherSize) << name;
        // A value missing from the style turns into 0 and fails the comparison, rather than
        // throwing.
        EXPECT_DOUBLE_EQ(look.textStyle.fontSize.value_or(0), c.textSize) << name;
        EXPECT_DOUBLE_EQ(look.textStyle.axis("wght").value_or(0), c.wght) << name;
        EXPECT_DOUBLE_EQ(look.textStyle.height.value_or(0), c.lineHeight) << name;
    }
}

TEST(SliderIndicatorRulesTest, NothingForOnePageCirclesForAFewAndAPillForMany) {
    test::TestServices services{true};
    useDesign("basic", "light");
    struct Case {
        int count;
        bool visible;
        bool usesText;
    };
    // The pairs 1 and 2, 5 and 6 sit on either side of the two limits; reaching the threshold of 6
    // already switches to text.
    for (const Case& c : std::vector<Case>{{0, false, false},
                                           {1, false, false},
                                           {2, true, false},
                                           {5, true, false},
                                           {6, true, true},
                                           {40, true, true}}) {
        const kit::SliderIndicatorLook look = kit::sliderIndicatorLook(c.count, 6);
        EXPECT_EQ(look.visible, c.visible) << c.count;
        EXPECT_EQ(look.usesText, c.usesText) << c.count;
    }
    // The index counts from zero and the label from one, so index 2 of 7 reads 3.
    EXPECT_EQ(kit::sliderIndicatorText(7, 2), "3 / 7");
}

TEST(SliderIndicatorRulesTest, ThePageShownIsTheNearestAndAnExactHalfGoesDown) {
    struct Case {
        double position;
        int count;
        int index;
    };
    // The position is rounded first and then wrapped by the count: 4.6 of 5 rounds to 5, which is
    // page 0 again, and 31.2 of 3 rounds to 31 and leaves 1. A count of 0 and a position that is
    // not a number both give 0.
    for (const Case& c : std::vector<Case>{{0, 3, 0},
                                           {2.5, 5, 2},
                                           {2.51, 5, 3},
                                           {2.49, 5, 2},
                                           {4.6, 5, 0},
                                           {30, 3, 0},
                                           {31.2, 3, 1},
                                           {7, 0, 0},
                                           {std::nan(""), 4, 0}})
        EXPECT_EQ(kit::sliderIndex(c.position, c.count), c.index) << c.position << " of " << c.count;
}

} // namespace
} // namespace gs
