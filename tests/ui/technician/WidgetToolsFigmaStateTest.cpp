#include "ui/technician/WidgetToolsFigmaState.h"

#include "support/TestServices.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"
#include "ui/technician/ToolsFigma.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

class WidgetToolsFigmaStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered in SetUp so that ToolsFigma can be found before a test creates an overlay.
        services.registry().registerSingleton<ToolsFigma>(std::make_shared<ToolsFigma>(QString(), QString()));
    }
    test::TestServices services{true};
};

TEST_F(WidgetToolsFigmaStateTest, AShortTapNudgesThePictureAndAHoldKeepsMovingIt) {
    const struct {
        int direction;
        int heldMs;
        double offset;
    } cases[] = {
        {1, 0, 0.1},      {1, 499, 0.1}, // released before the hold began
        {1, 1000, 6.6},                  // 33 steps of 0.2 after the first half second
        {-1, 1000, -6.6}, {1, 515, 0.2},
    };
    for (const auto& c : cases) {
        // A new overlay each time, so every offset is measured from zero.
        WidgetToolsFigmaState overlay;
        overlay.press(c.direction);
        services.advance(Milliseconds(c.heldMs));
        overlay.release();
        EXPECT_NEAR(overlay.topOffset(), c.offset, 1e-9) << c.direction << " " << c.heldMs;
        services.advance(Milliseconds(1000)); // released: nothing moves any more
        EXPECT_NEAR(overlay.topOffset(), c.offset, 1e-9);
    }
}

TEST_F(WidgetToolsFigmaStateTest, TheOffsetAndOpacityStayInTheirRanges) {
    WidgetToolsFigmaState overlay;
    overlay.setTopOffset(5000);
    EXPECT_EQ(overlay.topOffset(), 4000);
    overlay.setTopOffset(-2500);
    EXPECT_EQ(overlay.topOffset(), -2000);
    overlay.setAlpha(0.456);
    EXPECT_EQ(overlay.alphaText(), "0.46");
    overlay.setAlpha(2);
    EXPECT_EQ(overlay.alpha(), 1);
}

// Under the overlay the screens are sized for its phone-wide column, as the design was drawn; without it
// the window's own size stays in charge, and it is back once the overlay goes.
TEST_F(WidgetToolsFigmaStateTest, TheScaleFollowsTheColumnWhileTheOverlayShows) {
    auto scale = service<ServiceDisplayScale>();
    scale->init(QSizeF(1280, 800), 1);
    WidgetToolsFigmaState overlay;
    overlay.followContent(QSizeF(1280, 760), 1); // the window's, while the overlay is off
    EXPECT_EQ(scale->windowSize(), QSizeF(1280, 800));

    service<ToolsFigma>()->setFigmaEnabled(true);
    overlay.followContent(QSizeF(390, 760), 1);
    EXPECT_EQ(scale->windowSize(), QSizeF(390, 760));
    EXPECT_DOUBLE_EQ(scale->widthFactor(), 390.0 / 768);

    service<ToolsFigma>()->setFigmaEnabled(false);
    overlay.followContent(QSizeF(390, 800), 1); // the panel has gone, the column not yet
    overlay.followContent(QSizeF(1280, 800), 1);
    EXPECT_EQ(scale->windowSize(), QSizeF(1280, 800));
    scale->init(QSizeF(1024, 768), 1);
    overlay.followContent(QSizeF(1280, 800), 1); // once only
    EXPECT_EQ(scale->windowSize(), QSizeF(1024, 768));
}

} // namespace
} // namespace gs
