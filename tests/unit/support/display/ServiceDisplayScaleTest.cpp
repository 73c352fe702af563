#include "support/display/ServiceDisplayScale.h"
#include "support/TestServices.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace gs {
namespace {

struct ScaleCase {
    QSizeF window;
    double pixelRatio;
    QSizeF reference; // before the pixel ratio
    double width, height, font;
    bool wide;
};

// The window's width-to-height ratio picks the nearer of 1024x768 (1.333) and 768x768 (1.0). The
// tie is 1400 / 1200 = 1.1667, exactly halfway, and goes to the wide reference, as does 0 / 0. The
// font factor is the smaller of the other two: min(1.875, 1.40625) = 1.40625 for 1920x1080.
TEST(ServiceDisplayScale, ChoosesTheNearestReferenceAndItsFactors) {
    test::TestServices services;
    const std::vector<ScaleCase> cases{
        {{1920, 1080}, 1.0, {1024, 768}, 1.875, 1.40625, 1.40625, true},
        {{1280, 1024}, 1.0, {1024, 768}, 1.25, 1.3333333333333333, 1.25, true},
        {{1000, 1000}, 1.0, {768, 768}, 1000.0 / 768, 1000.0 / 768, 1000.0 / 768, false},
        {{1400, 1200}, 1.0, {1024, 768}, 1400.0 / 1024, 1200.0 / 768, 1400.0 / 1024, true}, // the tie
        {{960, 540}, 2.0, {1024, 768}, 0.9375, 0.703125, 0.703125, true}, // factors ignore the pixel ratio
        {{0, 0}, 1.0, {1024, 768}, 0, 0, 0, true},                        // undefined ratio
    };
    for (const ScaleCase& c : cases) {
        ServiceDisplayScale scale;
        scale.init(c.window, c.pixelRatio);
        // At pixel ratio 2 the expected size is 2048x1536, while the width factor stays 960 / 1024
        // = 0.9375.
        EXPECT_EQ(scale.defaultSize(), c.reference * c.pixelRatio) << c.window.width() << "x" << c.window.height();
        EXPECT_DOUBLE_EQ(scale.widthFactor(), c.width);
        EXPECT_DOUBLE_EQ(scale.heightFactor(), c.height);
        EXPECT_DOUBLE_EQ(scale.fontFactor(), c.font);
        EXPECT_EQ(scale.isWideScreen(), c.wide);
    }
}

TEST(ServiceDisplayScale, BeforeInitEverythingIsUnscaledAndEachInitIsAnnounced) {
    test::TestServices services;
    ServiceDisplayScale scale;
    EXPECT_EQ(scale.scaleW(10), 10);
    EXPECT_EQ(scale.scaleF(10), 10);
    // The spy has to exist before the first init, or it would miss one of the two signals.
    QSignalSpy changes(&scale, &ServiceDisplayScale::scaleChanged);
    scale.init({1920, 1080}, 1.0);
    EXPECT_EQ(scale.scaleW(10), 18.75);
    scale.init({1024, 768}, 1.0);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(services.log().contains("[ServiceDisplayScale.init] Display size h[768.0] w[1024.0]"));
    EXPECT_TRUE(services.log().contains("[ServiceDisplayScale.init] ScaleFactor in app w[1.0] h[1.0] fs[1.0]"));
}

TEST(ServiceDisplayScale, LargeTextEnlargesOnlyTheGuestsFontFactorAndOutlivesAResize) {
    test::TestServices services;
    ServiceDisplayScale scale;
    QSignalSpy changes(&scale, &ServiceDisplayScale::scaleChanged);
    EXPECT_EQ(scale.guestFontFactor(), 1);
    scale.setTextScale(1.6);
    scale.setTextScale(1.6); // the same again announces nothing
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(scale.scaleGuestF(10), 16);
    scale.init({1920, 1080}, 1.0);
    EXPECT_DOUBLE_EQ(scale.fontFactor(), 1.40625);
    EXPECT_DOUBLE_EQ(scale.guestFontFactor(), 1.40625 * 1.6);
    EXPECT_DOUBLE_EQ(scale.scaleF(10), 14.0625);
    EXPECT_TRUE(services.log().contains("[ServiceDisplayScale.setTextScale] Text scale for guests [1.6]"));
}

TEST(ServiceDisplayScale, AWindowThatIsGoneChangesNothing) {
    test::TestServices services;
    ServiceDisplayScale scale;
    scale.init({1920, 1080}, 1.0, false);
    EXPECT_EQ(scale.widthFactor(), 1);
    EXPECT_TRUE(services.log().contains("[E] [ServiceDisplayScale.init] Error init context is Null or not mounted"));
}

} // namespace
} // namespace gs
