/*
 * Checks the plain view structs that are computed from an Order: the summary, the title, the
 * loyalty boxes and the payment dialog. Each test parses small JSON orders, passes them to a view
 * function and compares the resulting texts and flags. Totals and discounts are numbers in the
 * view, so the tests put them through the kit's counter functions to obtain the text a user would
 * read. The fixture sets the basic light design beforehand.
 */
#include "ui/order/OrderViews.h"

#include "OrderTestSupport.h"
#include "support/TestServices.h"
#include "ui/kit/KitRules.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

class OrderViewsTest : public ::testing::Test {
protected:
    // Members are constructed before SetUp runs, so the services already exist when the design is
    // applied.
    void SetUp() override { test::useDesign("basic", "light"); }
    test::TestServices services{true};
};

// What the total's counter shows once it has arrived, thousands apart by a no-break blank.
QString totalText(const SummaryView& view) {
    // The total is a Decimal and the counter takes a double, hence the detour through text. The
    // largest amount tested, 9999999999.99, has twelve significant digits, which a double still
    // carries.
    return kit::counterText(QString::fromStdString(view.total.toString()).toDouble(), view.totalDecimals,
                            QStringLiteral("\u00A0"), QString(), QStringLiteral(" ₽"));
}

// For the shared order 1000.45 - 100 - 0.4 = 900.05, which gives 900 rounded down, 901 rounded up
// and 900.05 without rounding. The rule applies to the total alone; the cost keeps its cents in
// all three cases. An empty order yields zeros instead of failing.
TEST_F(OrderViewsTest, TheTotalTakesOffDiscountAndPointsAndIsRoundedByTheRule) {
    const char* positions = R"({"orderItems": [{"primary": {"name": "A", "quantity": 1, "cost": 1000.45}}],
                                "discountAmount": 100, "loyalty": {"orderPointsSpent": 0.4}})";
    const struct {
        const char* order;
        RoundingRule rule;
        const char* cost;
        const char* total;
    } cases[] = {
        {positions, RoundingRule::down, "1\u00A0000.45 ₽", "900 ₽"},
        {positions, RoundingRule::none, "1\u00A0000.45 ₽", "900.05 ₽"},
        {positions, RoundingRule::up, "1\u00A0000.45 ₽", "901 ₽"},
        {R"({"orderItems": [{"primary": {"cost": 99.01}}]})", RoundingRule::up, "99.01 ₽", "100 ₽"},
        {R"({"orderItems": [{"primary": {"cost": 1234}}]})", RoundingRule::down, "1\u00A0234 ₽", "1\u00A0234 ₽"},
        // The points count with two decimals, rounded: 0.005 makes a cent.
        {R"({"orderItems": [{"primary": {"cost": 10}}], "loyalty": {"orderPointsSpent": 0.005}})", RoundingRule::none,
         "10 ₽", "9.99 ₽"},
        {R"({"orderItems": [{"primary": {"cost": 9999999999.99}}]})", RoundingRule::none,
         "9\u00A0999\u00A0999\u00A0999.99 ₽", "9\u00A0999\u00A0999\u00A0999.99 ₽"},
        // More taken off than ordered: a negative total keeps its sign.
        {R"({"orderItems": [{"primary": {"cost": 50}}], "discountAmount": 80})", RoundingRule::down, "50 ₽",
         "-30 ₽"},
        {"{}", RoundingRule::down, "0 ₽", "0 ₽"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        const SummaryView view = summaryView(test::orderFrom(c.order), c.rule);
        EXPECT_EQ(view.cost, QString::fromUtf8(c.cost));
        EXPECT_EQ(totalText(view), QString::fromUtf8(c.total));
    }
}

// Zero and negative values count as not highlighted. A positive discount gets a dash in front, so
// 100 reads "—100 ₽", while -5 keeps its own minus sign and no dash.
TEST_F(OrderViewsTest, DiscountAndPointsAreHighlightedOnlyAboveZero) {
    const struct {
        const char* order;
        QString discount; // as its counter shows it
        bool discountHighlighted;
        const char* points;
        bool pointsHighlighted;
    } cases[] = {
        {"{}", "0 ₽", false, "0", false},
        {R"({"discountAmount": 1234.5, "loyalty": {"orderPointsSpent": 12.5}})", "—1 234.50 ₽", true, "12.50",
         true},
        {R"({"discountAmount": 100, "loyalty": {"orderPointsSpent": 1500}})", "—100 ₽", true, "1\u00A0500", true},
        {R"({"discountAmount": -5, "loyalty": {"orderPointsSpent": -1}})", "-5 ₽", false, "-1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        const SummaryView view = summaryView(test::orderFrom(c.order), RoundingRule::down);
        // The separator is passed in here as an ordinary blank, unlike the points text, which
        // arrives from the view already grouped with a no-break blank.
        EXPECT_EQ(kit::counterText(view.discount, view.discountDecimals, " ", "", " ₽", view.discountMark),
                  c.discount);
        // The discount's highlight is worked out from the number and its decimals, because it has
        // to follow a running counter; the points carry a ready flag in the view.
        EXPECT_EQ(kit::counterReadsAboveZero(view.discount, view.discountDecimals), c.discountHighlighted);
        EXPECT_EQ(view.points, QString::fromUtf8(c.points));
        EXPECT_EQ(view.pointsHighlighted, c.pointsHighlighted);
    }
}

// Without a number the title is the bare word, with no trailing blank.
TEST_F(OrderViewsTest, TheTitleCarriesTheNumberWhenThereIsOne) {
    EXPECT_EQ(orderTitle(test::orderFrom("{}")), "ЗАКАЗ");
    EXPECT_EQ(orderTitle(test::orderFrom(R"({"number": "42"})")), "ЗАКАЗ 42");
}

// The flags are independent of each other. bonusVisible follows bonusEarnEnabled even when
// loyaltyEnabled is false and the whole block is hidden. The label depends on whether the order
// has a client, and the highlight on earned points above zero, with or without a client.
TEST_F(OrderViewsTest, LoyaltyBoxesFollowTheSwitchesTheClientAndThePoints) {
    const struct {
        const char* order;
        bool visible, promotionsHighlighted, bonusVisible;
        const char* bonusLabel;
        bool bonusHighlighted;
    } cases[] = {
        {R"({"loyalty": {"loyaltyEnabled": false, "bonusEarnEnabled": true, "orderPointsEarned": 5}})", false, false,
         true, "ВЫ МОГЛИ БЫ НАКОПИТЬ", true},
        {R"({"loyalty": {"loyaltyEnabled": true, "promotionsApplied": 2}})", true, true, false, "ВЫ МОГЛИ БЫ НАКОПИТЬ",
         false},
        {R"({"client": {"name": "Анна"}, "loyalty": {"loyaltyEnabled": true, "bonusEarnEnabled": true}})", true, false,
         true, "НАЧИСЛИТСЯ БАЛЛОВ", false},
        {R"({"loyalty": {"loyaltyEnabled": true, "bonusEarnEnabled": true, "orderPointsEarned": 1}})", true, false,
         true, "ВЫ МОГЛИ БЫ НАКОПИТЬ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        const LoyaltyView view = loyaltyView(test::orderFrom(c.order));
        EXPECT_EQ(view.visible, c.visible);
        EXPECT_EQ(view.promotionsLabel, "АКЦИЙ СРАБОТАЛО");
        EXPECT_EQ(view.promotionsHighlighted, c.promotionsHighlighted);
        EXPECT_EQ(view.bonusVisible, c.bonusVisible);
        EXPECT_EQ(view.bonusLabel, QString::fromUtf8(c.bonusLabel));
        // The mark is the same in all cases, including those with no points earned.
        EXPECT_EQ(view.bonusMark, "+ ");
        EXPECT_EQ(view.bonusHighlighted, c.bonusHighlighted);
    }
}

// Points are shown when three things hold together: the order is Closed, it has a client, and the
// points earned are above zero. Otherwise both the points text and the word stay empty. A client
// with an empty name still counts as a client, so 3 points are shown, but the message falls back
// to the general thanks. The name "Анна %s" checks that a percent sign in a name comes out
// literally.
TEST_F(OrderViewsTest, ThePaymentDialogAsksThenThanksAndShowsClientPoints) {
    const struct {
        const char* order;
        bool paid, showPoints;
        const char* title;
        const char* message;
        const char* points;
        // The word agrees with the number by Russian plural rules: 21 takes балл, 3 takes балла
        // and 150 takes баллов.
        const char* word;
    } cases[] = {
        {R"({"status": "New", "client": {"name": "Анна"}, "loyalty": {"orderPointsEarned": 150}})", false, false,
         "ОПЛАТА ЗАКАЗА", "Пожалуйста, оплатите заказ", "", ""},
        {R"({"status": "Closed", "loyalty": {"orderPointsEarned": 150}})", true, false, "ЗАКАЗ ОПЛАЧЕН",
         "Спасибо за заказ!", "", ""},
        {R"({"status": "Closed", "client": {"name": "Анна"}, "loyalty": {"orderPointsEarned": 150}})", true, true,
         "ЗАКАЗ ОПЛАЧЕН", "Анна, вам начислено", "+150", "баллов"},
        {R"({"status": "Closed", "client": {"name": "Анна"}, "loyalty": {"orderPointsEarned": 21}})", true, true,
         "ЗАКАЗ ОПЛАЧЕН", "Анна, вам начислено", "+21", "балл"},
        {R"({"status": "Closed", "client": {"name": "Анна %s"}, "loyalty": {"orderPointsEarned": 0}})", true, false,
         "ЗАКАЗ ОПЛАЧЕН", "Анна %s, вам начислено", "", ""},
        {R"({"status": "Closed", "client": {"name": ""}, "loyalty": {"orderPointsEarned": 3}})", true, true,
         "ЗАКАЗ ОПЛАЧЕН", "Спасибо за заказ!", "+3", "балла"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        const PaymentView view = paymentView(test::orderFrom(c.order));
        EXPECT_EQ(view.paid, c.paid);
        EXPECT_EQ(view.showPoints, c.showPoints);
        EXPECT_EQ(view.title, QString::fromUtf8(c.title));
        EXPECT_EQ(view.message, QString::fromUtf8(c.message));
        EXPECT_EQ(view.points, QString::fromUtf8(c.points));
        EXPECT_EQ(view.pointsWord, QString::fromUtf8(c.word));
    }
}

} // namespace
} // namespace gs
