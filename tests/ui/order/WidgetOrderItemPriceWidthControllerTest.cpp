/*
 * Feeds cell widths to the price width controller by hand and checks when the column counts as
 * complete, how wide it is, and that completion is reported once through the callback and once in
 * the log. The expected count is set before the widths are fed in.
 */
#include "ui/order/WidgetOrderItemPriceWidthController.h"

#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// Counts log lines containing the given part; contains() yields a bool, which adds 0 or 1.
int logged(test::TestServices& services, const QString& part) {
    int count = 0;
    for (const QString& line : services.log().lines) count += line.contains(part);
    return count;
}

// With 70, 80, 300 and two cells expected, the column closes at 80 and the 300 is ignored; with
// four expected it stays open and the maximum is already 300. A zero width still counts as a
// measured cell. An expected count of zero does not complete, even after a cell arrives.
TEST(WidgetOrderItemPriceWidthController, CompletesOnceWithTheWidestOfTheExpectedCells) {
    const struct {
        int expected;
        std::vector<double> widths;
        bool complete;
        double maxWidth;
        const char* log; // nullptr: nothing logged
    } cases[] = {
        {3, {70, 95.5, 80}, true, 95.5, "Orders fullCreated maxWidth[95.5]"},
        // Later cells are not measured once the column is known.
        {2, {70, 80, 300}, true, 80, "Orders fullCreated maxWidth[80]"},
        {4, {70, 80, 300}, false, 300, nullptr},
        {1, {0}, true, 0, "Orders fullCreated maxWidth[null]"},
        {0, {70}, false, 70, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // A new log per case, since the counts below cover the whole log.
        test::TestServices services{true};
        int completed = 0;
        WidgetOrderItemPriceWidthController controller([&completed] { ++completed; });
        controller.setExpectedCount(c.expected);
        for (double width : c.widths) controller.checkWidth(width);
        EXPECT_EQ(controller.isComplete(), c.complete);
        EXPECT_EQ(controller.maxWidth(), c.maxWidth);
        EXPECT_EQ(completed, c.complete ? 1 : 0);
        EXPECT_EQ(logged(services, QStringLiteral("Orders fullCreated")), c.log ? 1 : 0);
        if (c.log) {
            EXPECT_EQ(logged(services, QString::fromLatin1(c.log)), 1);
        }
    }
}

// reset() also clears the expected count, so it has to be set again before the next column. The
// maximum of 60 after an earlier 120 shows that nothing is carried over, and the two log lines are
// one per column.
TEST(WidgetOrderItemPriceWidthController, ResetStartsAColumnOver) {
    test::TestServices services{true};
    WidgetOrderItemPriceWidthController controller;
    controller.setExpectedCount(1);
    controller.checkWidth(120);
    ASSERT_TRUE(controller.isComplete());
    controller.reset();
    EXPECT_FALSE(controller.isComplete());
    EXPECT_EQ(controller.maxWidth(), 0);
    EXPECT_EQ(controller.measuredCount(), 0);
    EXPECT_EQ(controller.expectedCount(), 0);
    controller.setExpectedCount(2);
    controller.checkWidth(60);
    controller.checkWidth(50);
    EXPECT_TRUE(controller.isComplete());
    EXPECT_EQ(controller.maxWidth(), 60);
    EXPECT_EQ(logged(services, QStringLiteral("Orders fullCreated")), 2);
}

} // namespace
} // namespace gs
