/*
 * Checks how the overlay's state turns presses into picture offsets and keeps its values in range.
 * Time moves only through services.advance(), so holds of exact lengths can be tested without
 * waiting.
 */
#include "ui/technician/WidgetToolsFigmaState.h"

#include "support/TestServices.h"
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

} // namespace
} // namespace gs
