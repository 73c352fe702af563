/*
 * Drives the carousel's state without a view, with the test playing the view's part. The order's
 * loyalty lists in the context become pages, and the services' clock, moved by hand, makes the
 * state emit jumpRequested and moveRequested. The view answers by reporting where it stands
 * through setPagePosition, and the state works out the current item and the next move from that
 * report. A test therefore has to set the context before it expects pages, and to report a
 * position after each move it wants to count as done.
 */
#include "ui/promo/WidgetPromoBarState.h"

#include "support/TestServices.h"
#include "ui/order/OrderTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace gs {
namespace {

using std::chrono::seconds;

// A context with `promotions` promotions and `dishes` recommended dishes.
Json contextWith(int promotions, int dishes) {
    // Both arrays exist even when empty, so zero promotions or dishes reach the state as an empty
    // list and not as a missing key.
    Json loyalty{{"promotions", Json::array()}, {"recommendations", Json::array()}};
    for (int i = 0; i < promotions; ++i)
        loyalty["promotions"].push_back(Json{{"name", "Акция " + std::to_string(i)}, {"imageUrl", ""}});
    for (int i = 0; i < dishes; ++i)
        loyalty["recommendations"].push_back(Json{{"name", "Блюдо " + std::to_string(i)}, {"price", 100 + i}});
    return Json{{"orderOpened", true}, {"order", {{"loyalty", loyalty}}}};
}

class WidgetPromoBarStateTest : public ::testing::Test {
protected:
    // Set before the test body runs, so a state built there already finds a design in force.
    void SetUp() override { test::useDesign("basic", "light"); }

    test::TestServices services{true};
};

TEST_F(WidgetPromoBarStateTest, ItOpensOnPageTenTimesTheCountAndItsFirstTickJumpsBackAndMovesOn) {
    test::setContext(contextWith(2, 5)); // pages: four dishes, one dish, two promotions
    WidgetPromoBarState bar;
    ASSERT_EQ(bar.count(), 4);
    EXPECT_EQ(bar.startPage(), 40);
    EXPECT_EQ(bar.pageCount(), WidgetPromoBarState::kEndlessPages);
    // The state does not move itself to the start page; it learns the position only from this
    // call. Page 40 of 4 items is item 0.
    bar.setPagePosition(bar.startPage()); // where the view opens
    EXPECT_EQ(bar.currentIndex(), 0);

    QSignalSpy jumps(&bar, &WidgetPromoBarState::jumpRequested);
    QSignalSpy moves(&bar, &WidgetPromoBarState::moveRequested);
    // The period is six seconds, so five pass in silence and the sixth brings the tick.
    services.advance(seconds(5));
    EXPECT_EQ(moves.count(), 0);
    services.advance(seconds(1));
    ASSERT_EQ(jumps.count(), 1);
    // The view stands on page 40, so the tick first asks for a jump to the same item near the
    // beginning, page 0, and then for an ordinary move to page 1. The endless range is thus not
    // used up over time.
    EXPECT_EQ(jumps.at(0).at(0).toInt(), 0);
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.at(0).at(0).toInt(), 1);

    // The view follows: the jump, then the move's arrival; the next tick moves on from there.
    bar.setPagePosition(0);
    bar.setPagePosition(1);
    EXPECT_EQ(bar.currentIndex(), 1);
    // Page 1 is already within the first round of four, so this tick asks for a move and no second
    // jump.
    services.advance(seconds(6));
    EXPECT_EQ(jumps.count(), 1);
    EXPECT_EQ(moves.last().at(0).toInt(), 2);
}

TEST_F(WidgetPromoBarStateTest, TheIndicatorShowsTheNearestPageAndAnExactHalfGoesDown) {
    test::setContext(contextWith(5, 0));
    WidgetPromoBarState bar;
    struct Case {
        double position;
        int index;
    };
    // With five items 52.5 rounds down to 52, item 2, while 52.51 rounds to 53, item 3. Rounding
    // comes before the wrap: 49.6 becomes 50 and so item 0, and 49.4 becomes 49, item 4.
    for (const Case& c : std::vector<Case>{{52.5, 2}, {52.51, 3}, {50, 0}, {49.6, 0}, {49.4, 4}, {2.5, 2}, {2.51, 3}}) {
        bar.setPagePosition(c.position);
        EXPECT_EQ(bar.currentIndex(), c.index) << c.position;
    }
}

TEST_F(WidgetPromoBarStateTest, ASwipeToAnotherPagePostponesTheNextMoveByAWholePeriod) {
    test::setContext(contextWith(3, 0));
    WidgetPromoBarState bar;
    bar.setPagePosition(30);
    QSignalSpy moves(&bar, &WidgetPromoBarState::moveRequested);
    services.advance(seconds(4));
    // Four seconds of the period are gone when the page changes. Were the timer not restarted, the
    // next tick would come two seconds later, within the silent five that follow.
    bar.setPagePosition(31); // by hand
    services.advance(seconds(5));
    EXPECT_EQ(moves.count(), 0);
    services.advance(seconds(1));
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.at(0).at(0).toInt(), 2); // page 31 is past 3: 31 mod 3 = 1, then on to 2
}

TEST_F(WidgetPromoBarStateTest, OnePageStandsStillAndNoPagesShowNothing) {
    test::setContext(contextWith(1, 0));
    WidgetPromoBarState bar;
    EXPECT_TRUE(bar.shown());
    EXPECT_EQ(bar.pageCount(), 1);
    EXPECT_EQ(bar.startPage(), 0);
    EXPECT_TRUE(bar.singlePromotion());
    QSignalSpy moves(&bar, &WidgetPromoBarState::moveRequested);
    // Ten whole periods, so a timer running behind a single page would certainly have shown
    // itself.
    services.advance(seconds(60));
    EXPECT_EQ(moves.count(), 0);

    // The same state object follows the new context, so the pages go away without the bar being
    // built again.
    test::setContext(contextWith(0, 0));
    EXPECT_FALSE(bar.shown());
    EXPECT_EQ(bar.pageCount(), 0);
}

TEST_F(WidgetPromoBarStateTest, PagesNameTheirPromotionOrTheirDishes) {
    test::setContext(contextWith(1, 2));
    WidgetPromoBarState bar;
    ASSERT_EQ(bar.pages().size(), 2);
    const QVariantMap dishes = bar.pages()[0].toMap();
    EXPECT_FALSE(dishes["isPromotion"].toBool());
    // Each page names its dishes as a range, a first index and a count, into the list of
    // recommendations.
    EXPECT_EQ(dishes["firstRecommendation"], 0);
    EXPECT_EQ(dishes["recommendationCount"], 2);
    const QVariantMap promotion = bar.pages()[1].toMap();
    EXPECT_TRUE(promotion["isPromotion"].toBool());
    EXPECT_EQ(promotion["promotionIndex"], 0);
    EXPECT_TRUE(bar.singlePromotion()); // the dishes' page does not count
    // Any page number wraps into the two items: 21 mod 2 is 1. Page -1 must also give 1, whereas
    // the plain C++ remainder would be -1 and no valid index.
    EXPECT_EQ(bar.itemOf(21), 1);
    EXPECT_EQ(bar.itemOf(-1), 1);
    EXPECT_EQ(bar.cardRects(0, 300, 300).size(), 2);
    // An index past the last page gives no rectangles instead of reading beyond the list.
    EXPECT_TRUE(bar.cardRects(7, 300, 300).isEmpty());

    // New lists keep the page the guest is on.
    bar.setPagePosition(21);
    test::setContext(contextWith(2, 2));
    EXPECT_EQ(bar.count(), 3);
    EXPECT_EQ(bar.pagePosition(), 21);
    EXPECT_EQ(bar.currentIndex(), 0);
}

TEST_F(WidgetPromoBarStateTest, OnlyTheModernDesignPadsItsPages) {
    test::setContext(contextWith(1, 0));
    struct Case {
        const char* design;
        double padding;
    };
    for (const Case& c : std::vector<Case>{{"basic", 0}, {"classic", 0}, {"modern", 20}}) {
        // The design is switched before the state is built, so each row reads the padding from a
        // fresh object.
        test::useDesign(c.design, "light");
        WidgetPromoBarState bar;
        EXPECT_EQ(bar.boxPaddingX(), c.padding) << c.design;
        EXPECT_EQ(bar.boxPaddingY(), c.padding) << c.design;
    }
}

} // namespace
} // namespace gs
