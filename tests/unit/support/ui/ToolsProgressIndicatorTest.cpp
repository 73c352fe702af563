/*
 * Checks the progress overlay, which counts open entries by key and hides 100 ms after the last
 * one closes. The delay runs on the manual time of TestServices, so tests step right up to its
 * end. Cancelling by the user looks at the first entry only.
 */
#include "support/ui/ToolsProgressIndicator.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

class ProgressIndicatorTest : public ::testing::Test {
protected:
    // Must stay above the indicator: members are built in this order and destroyed in reverse, so
    // the services exist before the lookup and outlive the pointer.
    test::TestServices services;
    std::shared_ptr<ToolsProgressIndicator> progress = service<ToolsProgressIndicator>();
};

TEST_F(ProgressIndicatorTest, HidesOnlyAfterTheHundredMillisecondDelay) {
    const int key = progress->show();
    EXPECT_TRUE(progress->overlayVisible());
    progress->hide(key);
    services.advance(Milliseconds(99));
    EXPECT_TRUE(progress->overlayVisible());
    services.advance(Milliseconds(1));
    EXPECT_FALSE(progress->overlayVisible());
}

TEST_F(ProgressIndicatorTest, AShowWithinTheDelayKeepsTheOverlayUpWithoutFlicker) {
    int changes = 0;
    QObject::connect(progress.get(), &ToolsProgressIndicator::overlayChanged, [&] { ++changes; });
    const int first = progress->show();
    progress->hide(first);
    services.advance(Milliseconds(50));
    const int second = progress->show();
    // This is 150 ms after the first hide, well past its delay, so a hide still pending from it
    // would show here.
    services.advance(Milliseconds(100));
    EXPECT_TRUE(progress->overlayVisible());
    EXPECT_EQ(changes, 1); // shown once, never hidden in between
    progress->hide(second);
    services.advance(Milliseconds(100));
    EXPECT_FALSE(progress->overlayVisible());
}

TEST_F(ProgressIndicatorTest, HidingAKeyThatIsNotOpenOnlyUpdates) {
    const int key = progress->show();
    // No entry has this key, so the count stays at 1 and the delay passes without hiding anything.
    progress->hide(key + 100);
    services.advance(Milliseconds(100));
    EXPECT_TRUE(progress->overlayVisible());
    EXPECT_EQ(progress->openCount(), 1);
}

TEST_F(ProgressIndicatorTest, UserCancelHidesTheFirstCancelableEntryAndCallsItsCallback) {
    int cancelled = 0;
    progress->show(true, [&] { ++cancelled; });
    progress->userCancel();
    // The callback runs inside userCancel, while the overlay still waits out its delay.
    EXPECT_EQ(cancelled, 1);
    services.advance(Milliseconds(100));
    EXPECT_FALSE(progress->overlayVisible());
}

TEST_F(ProgressIndicatorTest, UserCancelLeavesANonCancelableFirstEntryAlone) {
    int cancelled = 0;
    progress->show(false, [&] { ++cancelled; });
    // Both callbacks raise the same counter, so zero proves that the cancelable second entry is
    // not reached past the first one either.
    progress->show(true, [&] { ++cancelled; });
    progress->userCancel();
    services.advance(Milliseconds(100));
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(progress->openCount(), 2);
    EXPECT_TRUE(progress->overlayVisible());
}

} // namespace
} // namespace gs
