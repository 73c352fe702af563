/*
 * Checks when the mouse cursor is hidden over the guest's screen and when it returns. The tests
 * send real mouse events to the product window but move time by hand through the test services, so
 * the moment of hiding can be checked to the millisecond.
 */
#include "ui/shell/IdleCursor.h"

#include "support/ProductWindow.h"
#include "support/TestServices.h"
#include "support/ui/ToolsNavigator.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

class IdleCursorTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.open()); }

    static bool hidden() {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        // With no override set the pointer is null, which counts as visible.
        return cursor && cursor->shape() == Qt::BlankCursor;
    }
    void moveTo(QPoint point) {
        QTest::mouseMove(root.window(), point);
        QCoreApplication::processEvents();
    }
    // Startup ends on the connect screen; clearing the back stack removes it and leaves the
    // guest's screen on top.
    void atHome() {
        ASSERT_TRUE(QTest::qWaitFor([] { return service<ToolsNavigator>()->topName() == "connect"; }));
        service<ToolsNavigator>()->clearBackStack();
    }

    test::TestServices services{true};
    test::ProductWindow root;
};

TEST_F(IdleCursorTest, OverTheGuestsScreenItHidesAfterThreeStillSecondsAndComesBackOnTheNextMove) {
    atHome();
    moveTo({100, 100});
    services.advance(IdleCursor::kRest - Milliseconds(1));
    EXPECT_FALSE(hidden());
    moveTo({120, 100});
    // The two waits together far exceed one rest, so a timer not restarted by the move would have
    // hidden the cursor by now.
    services.advance(IdleCursor::kRest - Milliseconds(1));
    EXPECT_FALSE(hidden()) << "a move starts the rest again";
    services.advance(Milliseconds(1));
    EXPECT_TRUE(hidden());
    moveTo({120, 100});
    EXPECT_TRUE(hidden()) << "a move event without movement";
    moveTo({121, 101});
    EXPECT_FALSE(hidden());
    services.advance(IdleCursor::kRest);
    EXPECT_TRUE(hidden());
}

TEST_F(IdleCursorTest, ATechnicianScreenOnTopKeepsItAndTheGuestsScreenHidesItAgainAfterwards) {
    // The connect dialog an unpaired display opens with is a technician screen.
    moveTo({100, 100});
    // Three full rests, so a merely delayed hide would show as well.
    services.advance(IdleCursor::kRest * 3);
    EXPECT_FALSE(hidden());
    atHome();
    services.advance(IdleCursor::kRest);
    ASSERT_TRUE(hidden());

    auto navigator = service<ToolsNavigator>();
    auto status = navigator->openRoute(QStringLiteral("status"));
    ASSERT_TRUE(navigator->canPop());
    EXPECT_FALSE(hidden()) << "shown as the screen opens, without a move";
    moveTo({200, 150});
    services.advance(IdleCursor::kRest * 3);
    EXPECT_FALSE(hidden());

    navigator->pop();
    // The rest is counted afresh from the pop; the time spent on the technician screen does not
    // shorten it.
    services.advance(IdleCursor::kRest - Milliseconds(1));
    EXPECT_FALSE(hidden());
    services.advance(Milliseconds(1));
    EXPECT_TRUE(hidden());
}

} // namespace
} // namespace gs
