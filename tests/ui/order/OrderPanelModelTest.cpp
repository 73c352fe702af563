/*
 * Drives OrderPanelModel inside a loaded root window and checks it from outside, through the
 * navigator's top name, the model's roles and its price width controller. The fixture brings the
 * window to a bare home screen before a test body runs. Contexts and designs are then pushed
 * through the shared services, and the panel is expected to pick them up without being called.
 */
#include "ui/order/OrderPanelModel.h"

#include "OrderTestSupport.h"
#include "app/services/ServicePayloads.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "support/TestServices.h"
#include "support/ui/ToolsNavigator.h"
#include "ui/shell/RootWindow.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

class OrderPanelModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The build config is read before the window loads. A failed ASSERT here ends SetUp and
        // skips the test body.
        ASSERT_TRUE(test::await(service<ServiceLumoraBuildConfig>()->initFromFile()));
        ASSERT_TRUE(root.load({}, false));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root.window()));
        // An unpaired display asks for a connect code first; these tests start from the bare home screen.
        ASSERT_TRUE(QTest::qWaitFor([] { return service<ToolsNavigator>()->topName() == "connect"; }));
        service<ToolsNavigator>()->clearBackStack();
    }

    // Declared before root, so the services are built first and are still alive while the window
    // is destroyed.
    test::TestServices services{true};
    RootWindow root;
};

TEST_F(OrderPanelModelTest, TheSettingsButtonOpensTheConnectDialogUnpairedAndTheStatusPaired) {
    OrderPanelModel panel;
    panel.tapSettings();
    EXPECT_TRUE(QTest::qWaitFor([] { return service<ToolsNavigator>()->topName() == "connect"; }));
    // Empties the stack so that the next wait cannot be satisfied by the first dialog.
    service<ToolsNavigator>()->clearBackStack();

    RootPayload pairing;
    pairing.payload.terminal_info.restaurant.name = QStringLiteral("Кофейня");
    service<ServicePayloads>()->setData(pairing);
    panel.tapSettings();
    EXPECT_TRUE(QTest::qWaitFor([] { return service<ToolsNavigator>()->topName() == "alert"; }));
}

TEST_F(OrderPanelModelTest, EveryContextAndDesignRebuildsTheRowsAndStartsTheColumnOver) {
    OrderPanelModel panel;
    EXPECT_EQ(panel.rowCount(), 0);
    // Attached after construction, so it counts the resets caused by the updates below and not the
    // initial state.
    QSignalSpy resets(&panel, &QAbstractItemModel::modelReset);
    test::setContext(Json::parse(R"({"order": {"orderItems": [
        {"primary": {"name": "A", "cost": 1}, "modifiers": [{"name": "m", "quantity": 1}]},
        {"primary": {"name": "B", "cost": 2}}]}})"));
    ASSERT_EQ(panel.rowCount(), 2);
    // Three price cells are awaited for two rows: A, its modifier m, and B.
    EXPECT_EQ(panel.priceWidthController()->expectedCount(), 3);
    EXPECT_EQ(panel.data(panel.index(0), OrderPanelModel::IsFirstRole), true);
    EXPECT_EQ(panel.data(panel.index(0), OrderPanelModel::SpaceBelowRole), 34.0);
    EXPECT_EQ(panel.data(panel.index(1), OrderPanelModel::IsLastRole), true);
    EXPECT_EQ(panel.data(panel.index(1), OrderPanelModel::SpaceBelowRole), 0.0);
    EXPECT_EQ(panel.data(panel.index(0), OrderPanelModel::LinesRole).toList().size(), 3);

    // One of the three awaited cells is measured, so the zero expected after the design change
    // proves a restart.
    panel.priceWidthController()->checkWidth(80);
    test::useDesign("modern", "dark");
    EXPECT_GE(resets.count(), 2);
    EXPECT_EQ(panel.priceWidthController()->measuredCount(), 0);
    EXPECT_EQ(panel.titleBarColor(), QColor::fromRgba(0xFFF0F0F0));
}

} // namespace
} // namespace gs
