#include "OrderTestSupport.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "support/QmlScene.h"
#include "support/QuickItems.h"
#include "support/TestServices.h"
#include "ui/kit/TintedIconProvider.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(GuestScreenPlugin)

namespace gs {
namespace {

void findAll(QQuickItem* root, const QString& name, QList<QQuickItem*>& found) {
    if (root->objectName() == name) found << root;
    for (QQuickItem* child : root->childItems()) findAll(child, name, found);
}

Json position(const QString& name, const char* cost) {
    Json item = Json::parse(R"({"primary": {"quantity": 1}})");
    item["primary"]["name"] = name.toStdString();
    item["primary"]["cost"] = Json::parse(cost);
    return item;
}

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
            import GuestScreen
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
    int fullCreatedLines() {
        int count = 0;
        for (const QString& line : services.log().lines) count += line.contains("Orders fullCreated maxWidth[");
        return count;
    }

    test::TestServices services{true};
    test::QmlScene scene;
    QQuickWindow* window = nullptr;
};

TEST_F(WidgetOrderTest, WithoutAContextTheTitleIsBareAndTheListEmpty) {
    EXPECT_EQ(item("orderTitle")->property("text").toString(), "ЗАКАЗ");
    EXPECT_TRUE(all("orderPriceCell").isEmpty());
    EXPECT_FALSE(item("orderLoyalty")->isVisible());
    EXPECT_FALSE(item("orderSettings")->isVisible());
    EXPECT_EQ(item("summaryCost")->property("text").toString(), "0 ₽");
    EXPECT_EQ(item("summaryTotal")->property("text").toString(), "0 ₽");
}

TEST_F(WidgetOrderTest, EveryPriceCellTakesTheWidestWidthOnceAllAreMeasured) {
    const QString longName = QString(QStringLiteral("Очень длинное название блюда ")).repeated(4).left(120);
    test::setContext(
        contextWith(Json::array({position(QStringLiteral("Чай"), "150"), position(longName, "1234567890.99"),
                                 position(QStringLiteral("Вода"), "0")}),
                    R"({"number": "42"})"));
    EXPECT_EQ(item("orderTitle")->property("text").toString(), "ЗАКАЗ 42");
    ASSERT_TRUE(QTest::qWaitFor([&] { return fullCreatedLines() == 1; }));
    QTest::qWait(50);

    const QList<QQuickItem*> cells = all("orderPriceCell");
    ASSERT_EQ(cells.size(), 3);
    const QList<QQuickItem*> prices = all("orderLinePrice");
    double widest = 0;
    for (QQuickItem* price : prices) widest = std::max(widest, price->implicitWidth());
    for (QQuickItem* cell : cells) EXPECT_DOUBLE_EQ(cell->width(), widest);
    EXPECT_TRUE(services.log().contains(QStringLiteral("Orders fullCreated maxWidth[%1]").arg(widest)));

    // The long name wraps inside its row, and no row runs past the panel.
    const QList<QQuickItem*> names = all("orderLineName");
    ASSERT_EQ(names.size(), 3);
    QQuickItem* panel = item("widgetOrder");
    EXPECT_GT(names[1]->height(), 2 * names[0]->height());
    for (QQuickItem* cell : cells) {
        const QPointF right = cell->mapToItem(panel, QPointF(cell->width(), 0));
        EXPECT_LE(right.x(), panel->width());
    }
    for (QQuickItem* name : names) EXPECT_GE(name->width(), 0);

    // A new context starts the column over and completes it once more.
    test::setContext(contextWith(Json::array({position(QStringLiteral("Чай"), "150")})));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fullCreatedLines() == 2; }));
    QTest::qWait(50);
    EXPECT_EQ(fullCreatedLines(), 2);
}

TEST_F(WidgetOrderTest, ThreeHundredPositionsScrollToTheNewest) {
    Json items = Json::array();
    for (int i = 0; i < 300; ++i) items.push_back(position(QStringLiteral("Позиция %1").arg(i), "100"));
    test::setContext(contextWith(items));
    QQuickItem* list = item("orderPositions");
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const double end = list->property("contentHeight").toDouble() - list->height();
        return end > 0 && qAbs(list->property("contentY").toDouble() - end) < 0.5;
    }));
    EXPECT_EQ(fullCreatedLines(), 1);
}

TEST_F(WidgetOrderTest, LoyaltyBoxesShowPromotionsAndPoints) {
    test::setContext(contextWith(Json::array({position(QStringLiteral("Чай"), "150")}),
                                 R"({"loyalty": {"loyaltyEnabled": true, "bonusEarnEnabled": true,
                                                 "promotionsApplied": 2, "orderPointsEarned": 1500}})"));
    ASSERT_TRUE(item("orderLoyalty")->isVisible());
    EXPECT_EQ(item("orderPromotionsValue")->property("text").toString(), "2");
    EXPECT_TRUE(item("orderBonusBox")->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("orderBonusValue")->property("text").toString() == "+ 1 500"; }));
    // Without the bonus box the promotions box fills the row.
    test::setContext(contextWith(Json::array(), R"({"loyalty": {"loyaltyEnabled": true}})"));
    EXPECT_FALSE(item("orderBonusBox")->isVisible());
    EXPECT_DOUBLE_EQ(item("orderPromotionsBox")->width(), item("orderLoyalty")->width());
}

TEST_F(WidgetOrderTest, TheSummaryRoundsTheTotalByTheContextsRule) {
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
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return item("summaryTotal")->property("text").toString() == QString::fromUtf8(c.total); }, 5000));
    }
    EXPECT_EQ(item("summaryPoints")->property("text").toString(), "0.40");
}

} // namespace
} // namespace gs
