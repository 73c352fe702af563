/*
 * Tests the order panel's state object at two levels: the settings button inside a real window,
 * and the panel alone, driven by contexts, designs and the language. The panel reads the current
 * context when it is constructed and follows later changes through the services. Column
 * measurement is observed through the controller, the resulting width and the log line written on
 * completion.
 */
#include "ui/order/WidgetOrderState.h"
#include "ui/order/WidgetOrderSummaryState.h"

#include "OrderTestSupport.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "support/ProductWindow.h"
#include "support/TestServices.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/ui/ToolsNavigator.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

class WidgetOrderStateTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.openHome()); }

    // Declared ahead of the window, so the services are there when openHome() runs and outlive the
    // window.
    test::TestServices services{true};
    test::ProductWindow root;
};

TEST_F(WidgetOrderStateTest, TheSettingsButtonAsksForTheSettingsPinFirst) {
    WidgetOrderState panel;
    panel.tapSettings();
    // The wait gives the event loop time to open the dialog; the name is polled until it matches
    // or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([] { return service<ToolsNavigator>()->topName() == "settings_pin"; }));
}

// The panel's own model, without a window around it.
class OrderPanelColumnTest : public ::testing::Test {
protected:
    void SetUp() override { test::useDesign("basic", "light"); }
    test::TestServices services{true};
};

TEST_F(OrderPanelColumnTest, EveryUpdateMeasuresThePriceColumnFromTheCellsItWaitsFor) {
    // The narrowest the price column may be: 70 scaled to the display width. The panel's width is
    // compared with it and must not fall below it.
    const double minWidth = service<ServiceDisplayScale>()->scaleW(70);
    // "complete" and "wider" vary independently. In the last case the long price widens the column
    // although an awaited cell never arrives, because the maximum is tracked from the cells
    // measured so far.
    const struct {
        const char* case_;
        const char* order;
        bool complete;
        bool wider; // than the minimum cell
    } cases[] = {
        {"short prices", R"({"orderItems": [{"primary": {"name": "A", "cost": 1}}, {"primary": {"name": "B"}}]})", true,
         false},
        {"a long price", R"({"orderItems": [{"primary": {"name": "A", "cost": 1234567890.99}}]})", true, true},
        // A long price beyond the cells the column waits for does not widen it.
        {"a long price too late", R"({"orderItems": [{"primary": {"name": "A", "cost": 1,
            "modifiers": [{"name": "m", "quantity": 1, "cost": 1234567890.99}]}}]})",
         true, false},
        // A position-level modifier without a quantity has no price cell, so the column never completes.
        {"fewer cells than awaited", R"({"orderItems": [{"primary": {"name": "A", "cost": 1234567890.99},
            "modifiers": [{"name": "m", "quantity": 0}]}]})",
         false, false},
    };
    // One panel serves all cases on purpose: the wide column of the second case must be gone in
    // the third, which shows that each context starts the measurement over.
    WidgetOrderState panel;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.case_);
        // The log grows across the cases, so its length is noted here and only the lines added
        // afterwards are examined.
        const qsizetype logged = services.log().lines.size();
        test::setContext(Json{{"order", Json::parse(c.order)}});
        EXPECT_EQ(panel.priceWidthController().isComplete(), c.complete);
        EXPECT_EQ(panel.priceColumnWidth() > minWidth, c.wider);
        EXPECT_GE(panel.priceColumnWidth(), minWidth);
        const QStringList lines = services.log().lines.mid(logged);
        // Ties the logged width to the one the panel reports, so the two cannot drift apart.
        const QString expected = QStringLiteral("Orders fullCreated maxWidth[%1]").arg(panel.priceColumnWidth());
        EXPECT_EQ(lines.filter(QStringLiteral("Orders fullCreated")).size(), c.complete ? 1 : 0);
        if (c.complete) {
            EXPECT_EQ(lines.filter(expected).size(), 1);
        }
    }
}

TEST_F(OrderPanelColumnTest, ANewDesignRedrawsTheRowsAndTheColumnStartsOver) {
    test::setContext(Json::parse(R"({"order": {"orderItems": [
        {"primary": {"name": "A", "cost": 1}, "modifiers": [{"name": "m", "quantity": 1}]},
        {"primary": {"name": "B", "cost": 2}}]}})"));
    // Built after the context is set, so the rows must be there at once. The order that
    // OrderPanelModel shows as two rows makes four lines here.
    WidgetOrderState panel;
    EXPECT_EQ(panel.lines()->rowCount(), 4);
    QSignalSpy resets(panel.lines(), &QAbstractItemModel::modelReset);
    QSignalSpy styles(&panel, &WidgetOrderState::styleChanged);
    const qsizetype logged = services.log().lines.size();
    test::useDesign("modern", "dark");
    // Lower bounds, because useDesign applies the config and the theme in two steps and either may
    // trigger a redraw.
    EXPECT_GE(resets.count(), 1);
    EXPECT_GE(styles.count(), 1);
    // A new completion line in the log shows that the cells were measured again, not merely that
    // the old width was dropped.
    EXPECT_GE(services.log().lines.mid(logged).filter(QStringLiteral("Orders fullCreated")).size(), 1);
    EXPECT_EQ(panel.titleBarColor(), QColor::fromRgba(0xFFF0F0F0));
}

TEST_F(OrderPanelColumnTest, InEnglishThePanelReadsOrderAndTotalAndTheNumbersStayAsTheyAre) {
    // The language is chosen before the state objects are built, so their texts are English from
    // the start.
    test::useLanguage(QStringLiteral("en"));
    test::setContext(
        Json::parse(R"({"order": {"number": "1042", "orderItems": [{"primary": {"name": "A", "cost": 1234}}],
        "loyalty": {"loyaltyEnabled": true, "bonusEarnEnabled": true}}})"));
    WidgetOrderState panel;
    WidgetOrderSummaryState summary;
    // The order number is text and stays 1042, while the cost of 1234 is an amount and gets
    // grouped.
    EXPECT_EQ(panel.title(), QStringLiteral("ORDER 1042"));
    EXPECT_EQ(panel.promotionsLabel(), QStringLiteral("PROMOTIONS APPLIED"));
    // The order has no client, hence the wording for points that could be earned.
    EXPECT_EQ(panel.bonusLabel(), QStringLiteral("YOU COULD EARN"));
    EXPECT_EQ(panel.modifiersTitle(), QStringLiteral("Add-ons"));
    EXPECT_EQ(panel.linkLostText(), QStringLiteral("no connection to the POS"));
    EXPECT_EQ(summary.costLabel(), QStringLiteral("SUBTOTAL"));
    EXPECT_EQ(summary.totalLabel(), QStringLiteral("TOTAL"));
    EXPECT_EQ(summary.cost(), QStringLiteral("1\u00A0234 ₽")); // grouped by a no-break space
}

} // namespace
} // namespace gs
