/*
 * Loads the order panel in a narrow window and drives it with contexts, link events and counter
 * values, then reads the drawn items back by object name. It covers the title, the price column,
 * scrolling, the loyalty boxes, the link mark and the summary. Counters run and list rows appear
 * over time, so tests either wait for the final text or switch the run off and set the shown
 * number themselves. The panel's log lines tell how often the column was measured.
 */
#include "OrderTestSupport.h"
#include "app/services/ServiceConnectionHealth.h"
#include "app/services/ServiceLinkWatch.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "support/QmlScene.h"
#include "support/QuickItems.h"
#include "support/TestServices.h"
#include "ui/kit/TintedIconProvider.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

// Walks the visual tree depth first and adds each match before going into its children. Hidden
// items are found as well, so callers check visibility where it matters. Matches are appended, so
// the list should start empty.
void findAll(QQuickItem* root, const QString& name, QList<QQuickItem*>& found) {
    if (root->objectName() == name) found << root;
    for (QQuickItem* child : root->childItems()) findAll(child, name, found);
}

// One order line with quantity 1. The cost is parsed as JSON so that it arrives as a number, and
// the name is passed on as UTF-8.
Json position(const QString& name, const char* cost) {
    Json item = Json::parse(R"({"primary": {"quantity": 1}})");
    item["primary"]["name"] = name.toStdString();
    item["primary"]["cost"] = Json::parse(cost);
    return item;
}

// Rounds down unless the test changes the rule in the result. The extra JSON is the order's base,
// to which the items are added.
Json contextWith(const Json& items, const char* extra = "{}") {
    Json order = Json::parse(extra);
    order["orderItems"] = items;
    Json context = Json::parse(R"({"roundingRule": "Down"})");
    context["order"] = order;
    return context;
}

class WidgetOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::await(service<ServiceLumoraBuildConfig>()->initFromFile()));
        ASSERT_TRUE(scene.load(R"(
            import QtQuick
            import QtQuick.Window
            import GuestScreen.Order
            Window {
                width: 420; height: 800; visible: true
                Item { anchors.fill: parent; WidgetOrder { settingsVisible: false } }
            })",
                               QUrl(QStringLiteral("qrc:/order_test/OrderScene.qml"))));
        window = scene.window();
    }

    QQuickItem* item(const char* name) const { return test::findItem(window, QString::fromLatin1(name)); }
    QList<QQuickItem*> all(const char* name) const {
        QList<QQuickItem*> found;
        findAll(window->contentItem(), QString::fromLatin1(name), found);
        return found;
    }
    // Counts since the test began, not since the last call, so a test that sends two contexts
    // expects 1 and then 2.
    int fullCreatedLines() {
        int count = 0;
        for (const QString& line : services.log().lines) count += line.contains("Orders fullCreated maxWidth[");
        return count;
    }

    // Declared before the scene, so it is destroyed after it: the panel's items can still reach
    // the services while the scene is torn down.
    test::TestServices services{true};
    test::QmlScene scene;
    QQuickWindow* window = nullptr;
};

TEST_F(WidgetOrderTest, WithoutAContextTheTitleIsBareAndTheListEmpty) {
    EXPECT_EQ(item("orderTitle")->property("text").toString(), "ЗАКАЗ");
    EXPECT_TRUE(all("orderLinePrice").isEmpty());
    EXPECT_FALSE(item("orderLoyalty")->isVisible());
    // Hidden because the scene sets settingsVisible to false.
    EXPECT_FALSE(item("orderSettings")->isVisible());
    EXPECT_EQ(item("summaryCost")->property("text").toString(), "0 ₽");
    EXPECT_EQ(item("summaryTotal")->property("text").toString(), "0 ₽");
}

TEST_F(WidgetOrderTest, AQuietMarkTellsStaffTheLinkIsDownUntilItIsBackAndAContextArrives) {
    service<ServiceLinkWatch>()->init();
    QQuickItem* mark = item("orderLinkLost");
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->isVisible());
    service<ServiceConnectionHealth>()->markRabbitDisconnected();
    // Virtual time, so the 41 seconds cost nothing. The mark is looked at once they have passed,
    // not at the moment of the disconnect.
    services.advance(std::chrono::seconds(41));
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(item("orderLinkLostText")->property("text").toString(), "нет связи с кассой");
    // Both rectangles are mapped to the scene, since each item's own coordinates start at its own
    // corner and could not be compared.
    const QRectF bar = item("orderTitleBar")->mapRectToScene(item("orderTitleBar")->boundingRect());
    EXPECT_TRUE(bar.contains(mark->mapRectToScene(mark->boundingRect())));

    service<ServiceConnectionHealth>()->markRabbitConnected();
    // The link is back and a context has arrived before the mark is checked again; the state
    // between the two steps is not tested.
    test::setContext(contextWith(Json::array({position(QStringLiteral("Суп"), "100")})));
    EXPECT_FALSE(mark->isVisible());
}

TEST_F(WidgetOrderTest, EveryPriceStandsInOneColumnAsWideAsTheWidestPrice) {
    const QString longName = QString(QStringLiteral("Очень длинное название блюда ")).repeated(4).left(120);
    test::setContext(
        contextWith(Json::array({position(QStringLiteral("Чай"), "150"), position(longName, "1234567890.99"),
                                 position(QStringLiteral("Вода"), "0")}),
                    R"({"number": "42"})"));
    EXPECT_EQ(item("orderTitle")->property("text").toString(), "ЗАКАЗ 42");
    EXPECT_EQ(fullCreatedLines(), 1);
    QList<QQuickItem*> prices;
    // Rows are created some time after the context is set, so the search is repeated until all
    // three prices exist, and the last result is kept.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (prices = all("orderLinePrice")).size() == 3; }));

    // The column computed from the font is the width the widest price text is drawn in.
    QQuickItem* panel = item("widgetOrder");
    double widest = 0;
    // The implicit width is that of the text itself, whatever width the item was given.
    for (QQuickItem* price : prices) widest = std::max(widest, price->implicitWidth());
    const QString logged = services.log().lines.filter(QStringLiteral("Orders fullCreated")).first();
    // The computed column width is not read from the panel but from its log line, as the number
    // between the brackets after maxWidth. Changing that line's wording breaks this test and the
    // line count.
    const double column =
        QRegularExpression(QStringLiteral("maxWidth\\[([^\\]]*)\\]")).match(logged).captured(1).toDouble();
    EXPECT_NEAR(column, widest, 1.0);

    // Prices end at the panel's right edge; names and quantities stay left of the column.
    const auto left = [&](QQuickItem* it) { return it->mapToItem(panel, QPointF(0, 0)).x(); };
    // The column is measured back from the shared right edge: with prices ending at 400 and a
    // column of 120, names and quantities must stay left of 280.
    const double columnLeft = left(prices[0]) + prices[0]->width() - column;
    for (QQuickItem* price : prices) {
        // Compared with the first price, so the right edges line up whatever the width of each
        // text.
        EXPECT_NEAR(left(price) + price->width(), left(prices[0]) + prices[0]->width(), 0.01);
        EXPECT_LE(left(price) + price->width(), panel->width());
    }
    const QList<QQuickItem*> names = all("orderLineName");
    ASSERT_EQ(names.size(), 3);
    EXPECT_GT(names[1]->height(), 2 * names[0]->height()); // the long name wraps inside its row
    for (QQuickItem* name : names) {
        EXPECT_GE(name->width(), 0);
        EXPECT_LT(left(name) + name->width(), columnLeft);
    }

    // Every update measures the column anew.
    test::setContext(contextWith(Json::array({position(QStringLiteral("Чай"), "150")})));
    EXPECT_EQ(fullCreatedLines(), 2);
}

TEST_F(WidgetOrderTest, ALongOrderDrawsOnlyTheRowsInViewAndScrollsToTheNewest) {
    Json items = Json::array();
    for (int i = 0; i < 300; ++i) items.push_back(position(QStringLiteral("Позиция %1").arg(i), "100"));
    test::setContext(contextWith(items));
    QQuickItem* list = item("orderPositions");
    // True when the list stands at its end and the named row is visible and lies wholly inside it,
    // with half a pixel allowed for rounding. The row may not exist yet, as rows out of view are
    // not drawn; that counts as not there and the wait goes on.
    const auto atNewest = [&](const QString& name) {
        if (!list->property("atYEnd").toBool()) return false;
        for (QQuickItem* row : all("orderLineName")) {
            if (row->property("text").toString() != name || !row->isVisible()) continue;
            const QRectF inList = row->mapRectToItem(list, row->boundingRect());
            return inList.top() >= 0 && inList.bottom() <= list->height() + 0.5;
        }
        return false;
    };
    // The names are sent in mixed case and looked for in capitals, as the packaged design shows
    // them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return atNewest(QStringLiteral("ПОЗИЦИЯ 299")); }));
    // With 300 positions in the order, fewer than 100 name items show that rows are made for the
    // view and not for the whole list.
    EXPECT_LT(all("orderLineName").size(), 100);
    EXPECT_EQ(fullCreatedLines(), 1);

    // The cashier adds one more: it comes into view as well.
    items.push_back(position(QStringLiteral("Позиция 300"), "100"));
    // The whole order is sent again with 301 items, not just the new one, and the list must still
    // end at the newest.
    test::setContext(contextWith(items));
    ASSERT_TRUE(QTest::qWaitFor([&] { return atNewest(QStringLiteral("ПОЗИЦИЯ 300")); }));
}

TEST_F(WidgetOrderTest, LoyaltyBoxesShowPromotionsAndPoints) {
    test::setContext(contextWith(Json::array({position(QStringLiteral("Чай"), "150")}),
                                 R"({"loyalty": {"loyaltyEnabled": true, "bonusEarnEnabled": true,
                                                 "promotionsApplied": 2, "orderPointsEarned": 1500}})"));
    ASSERT_TRUE(item("orderLoyalty")->isVisible());
    EXPECT_EQ(item("orderPromotionsValue")->property("text").toString(), "2");
    EXPECT_TRUE(item("orderBonusBox")->isVisible());
    // The counter runs up to its value, so the final text is waited for and not read at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("orderBonusValue")->property("text").toString() == "+ 1 500"; }));
    // Without the bonus box the promotions box fills the row.
    test::setContext(contextWith(Json::array(), R"({"loyalty": {"loyaltyEnabled": true}})"));
    // The second context has loyalty on but no bonusEarnEnabled, which is what takes the bonus box
    // away.
    EXPECT_FALSE(item("orderBonusBox")->isVisible());
    EXPECT_DOUBLE_EQ(item("orderPromotionsBox")->width(), item("orderLoyalty")->width());
}

TEST_F(WidgetOrderTest, TheSummaryRoundsTheTotalByTheContextsRule) {
    // With a discount of 100 and 0.4 points, 1000.45 comes to 900.05: rounded down it is 900,
    // unrounded it keeps its decimals. The last row has no discount, and 99.41 - 0.4 = 99.01
    // rounds up to 100.
    const struct {
        const char* rule;
        const char* cost;
        const char* total;
    } cases[] = {{"Down", "1000.45", "900 ₽"}, {"None", "1000.45", "900.05 ₽"}, {"Up", "99.41", "100 ₽"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        Json context = contextWith(Json::array({position(QStringLiteral("Чай"), c.cost)}),
                                   R"({"discountAmount": 0, "loyalty": {"orderPointsSpent": 0.4}})");
        context["roundingRule"] = c.rule;
        if (std::string(c.rule) != "Up") context["order"]["discountAmount"] = 100;
        test::setContext(context);
        // The total's counter runs from the case before, so each case waits up to five seconds for
        // its final text.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return item("summaryTotal")->property("text").toString() == QString::fromUtf8(c.total); }, 5000));
    }
    // Points are not rounded by the rule: 0.4 still prints as 0.40 after the case that rounds up.
    EXPECT_EQ(item("summaryPoints")->property("text").toString(), "0.40");
}

TEST_F(WidgetOrderTest, TheTotalArrivesWithItsThousandsApartByABlank) {
    QQuickItem* total = item("summaryTotal");
    total->setProperty("ready", false); // no run: the counter shows its value at once
    test::setContext(contextWith(Json::array({position(QStringLiteral("Бизнес-ланч"), "1615")}),
                                 R"({"discountAmount": 150, "loyalty": {"orderPointsSpent": 120.5}})"));
    // 1615 - 150 - 120.5 = 1344.5, which the default rule rounds down to 1344. The blank is the
    // no-break one, so a plain space would fail here.
    EXPECT_EQ(total->property("text").toString(), QString("1") + QChar(0x00A0) + "344 ₽");
}

// The numbers a run from 23 down to 0 passes through, set one by one as its frames would: each has the
// dash and the highlight exactly while it reads above zero.
TEST_F(WidgetOrderTest, EveryNumberOfADiscountRunShowsItsOwnDashAndColour) {
    const Json items = Json::array({position(QStringLiteral("Чай"), "150")});
    QQuickItem* discount = item("summaryDiscount");
    discount->setProperty("ready", false); // no run of its own: the test plays the frames
    // The two contexts leave the line as it is in a run from 23 to 0. With the run switched off
    // the number does not move by itself, and the loop below sets each one.
    test::setContext(contextWith(items, R"({"discountAmount": 23})"));
    test::setContext(contextWith(items, R"({"discountAmount": 0})"));
    const QColor highlight = discount->property("positiveColor").value<QColor>();
    const QColor muted = discount->property("plainColor").value<QColor>();
    // With equal colours the check in the loop could not tell a highlighted number from a plain
    // one.
    ASSERT_NE(highlight, muted);
    const struct {
        double shown;
        const char* text;
        bool highlighted;
    } frames[] = {{23, "—23 ₽", true},
                  {12.4, "—12 ₽", true},
                  {0.6, "—1 ₽", true},
                  {0.4, "0 ₽", false},
                  {0, "0 ₽", false}};
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.shown);
        // Sets the number on screen and not the discount, which stays 0; text and colour must
        // follow at once, as nothing is waited for.
        discount->setProperty("shown", frame.shown);
        EXPECT_EQ(discount->property("text").toString(), QString::fromUtf8(frame.text));
        EXPECT_EQ(discount->property("color").value<QColor>(), frame.highlighted ? highlight : muted);
    }
}

// The bonus box's plus goes the same way: a run from 150 points down to none drops it below one.
TEST_F(WidgetOrderTest, TheBonusPlusFollowsTheNumberTheCounterShows) {
    const Json items = Json::array({position(QStringLiteral("Чай"), "150")});
    QQuickItem* bonus = item("orderBonusValue");
    bonus->setProperty("ready", false);
    test::setContext(contextWith(items, R"({"loyalty": {"bonusEarnEnabled": true, "orderPointsEarned": 150}})"));
    test::setContext(contextWith(items, R"({"loyalty": {"bonusEarnEnabled": true, "orderPointsEarned": 0}})"));
    // The plus goes by the rounded number: 0.6 reads 1 and keeps it, 0.4 reads 0 and loses it,
    // though both lie below one.
    const struct {
        double shown;
        const char* text;
    } frames[] = {{150, "+ 150"}, {75.2, "+ 75"}, {0.6, "+ 1"}, {0.4, "0"}, {0, "0"}};
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.shown);
        bonus->setProperty("shown", frame.shown);
        EXPECT_EQ(bonus->property("text").toString(), QString::fromUtf8(frame.text));
    }
}

} // namespace
} // namespace gs
