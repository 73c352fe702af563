/*
 * Checks the contrast ratio of two colours and the choice of a readable colour from a palette,
 * each through a table of cases.
 */
#include "branding/tools/ColorContrast.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

TEST(ColorContrast, RatiosRunFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
    struct Case {
        QColor a, b;
        double ratio;
    };
    // Swapping the two colours must not change the ratio, hence black and white in both orders.
    const Case cases[] = {
        {Qt::black, Qt::white, 21},
        {Qt::white, Qt::black, 21},
        {QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80), 1},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54}, // the lightest grey that passes on white
        {QColor(0xFF, 0x1E, 0x1E), QColor(0xFE, 0xFE, 0xFE), 3.80},
    };
    for (const Case& c : cases) EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.02) << c.a.name().toStdString();
}

TEST(ColorContrast, AColourThatDoesNotReadIsMendedWithTheNearestOfThePaletteThatDoes) {
    const QColor white(Qt::white), lightGrey(0xD0, 0xD0, 0xD0), darkGrey(0x20, 0x20, 0x20), brown(0xA3, 0x45, 0x22),
        paleYellow(0xFF, 0xEE, 0xB1);
    const QList<QColor> palette{white, lightGrey, darkGrey, brown, paleYellow};
    struct Case {
        const char* what;
        QColor wanted, background;
        double minimum;
        QColor shown;
    };
    // A wanted colour that reaches the minimum is returned even if the palette lacks it; otherwise
    // the nearest palette colour that reaches it is taken. If none does, as with a minimum of 20
    // on mid grey, the highest ratio wins: dark grey has about 4.13 there and white about 3.95.
    const Case cases[] = {
        {"reads already", darkGrey, white, kTextContrast, darkGrey},
        {"not in the palette but reads", QColor(0x33, 0x33, 0x33), white, kTextContrast, QColor(0x33, 0x33, 0x33)},
        {"light grey on white takes the nearest that reads", lightGrey, white, kTextContrast, brown},
        {"large text asks less", QColor(0xFF, 0x60, 0x60), white, kLargeTextContrast, brown},
        {"nothing reads well enough: the strongest", lightGrey, QColor(0x80, 0x80, 0x80), 20, darkGrey},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readableOn(c.wanted, c.background, palette, c.minimum).name(), c.shown.name()) << c.what;
}

} // namespace
} // namespace gs
