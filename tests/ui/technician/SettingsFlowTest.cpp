/*
 * Walks through the settings button's dialogs in a real window with key presses and clicks, from
 * the PIN to pairing status and unpairing. The PIN is the default or the one in the terminal's
 * configuration, and an empty one skips the question. After it, the stored pairing decides between
 * the connect dialog and the status dialog. Tests therefore call pair() and useTerminalPin()
 * before openSettings(), then follow the navigator's top page, waiting wherever a dialog opens
 * asynchronously.
 */
#include "app/services/ServiceAppContext.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceTerminals.h"
#include "support/ProductWindow.h"
#include "support/QuickItems.h"
#include "support/TestServices.h"
#include "support/ui/ToolsNavigator.h"
#include "ui/order/WidgetOrderState.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

// The order panel's settings button in the real window: the PIN, then the connect or status dialog.
class SettingsFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        service<ServiceTerminals>()->init(); // start-up gives the display its terminal id
        ASSERT_TRUE(root.openHome());
        panel = std::make_unique<WidgetOrderState>(); // styled by the design the window applied
    }

    QString top() const { return service<ToolsNavigator>()->topName(); }
    QQuickItem* item(const char* name) const { return root.item(name); }
    // A missing item reads as an empty string, the same as an item with no text.
    QString text(const char* name) const { return item(name) ? item(name)->property("text").toString() : QString(); }
    void click(const char* name) {
        QQuickItem* target = item(name);
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(target) << name;
        root.click(target);
    }
    void type(const QString& keys) {
        // Keys go to the window, not to a named item, so they reach whatever holds the focus.
        for (QChar c : keys) QTest::keyClick(root.window(), c.toLatin1());
    }
    void openSettings() {
        panel->tapSettings();
        // Lets the window handle the newly opened page before a test types into it or looks up its
        // items.
        QCoreApplication::processEvents();
    }
    void pair(const QString& restaurant) {
        RootPayload pairing;
        pairing.payload.terminal_info.terminal.id = QStringLiteral("T-7");
        pairing.payload.terminal_info.restaurant.name = restaurant;
        service<ServicePayloads>()->setData(pairing);
    }
    void useTerminalPin(const char* pin) {
        Json response = Json::parse(R"({"id": "c1", "number": 1, "config": {"data": {}},
            "rabbit_mq_config": {"user": "u", "password": "p", "vhost": "/", "host": "127.0.0.1", "port": "5672"}, "attributes": [], "tasks": []})");
        // The PIN is set inside config.data, after parsing, so that the rest of the answer stays
        // the same for every test.
        response["config"]["data"]["settings_pin"] = pin;
        service<ServiceTerminals>()->setData(ConnectResponse::fromJson(response));
    }
    // Needs an open dialog, since the item is used without a null check.
    bool closeButtonShown() const { return item("WidgetGeneralDialog_Close")->isVisible(); }

    test::TestServices services{true};
    test::ProductWindow root;
    // Held by pointer because it can be built only after the home screen is open; as the last
    // member it is destroyed before the window and the services.
    std::unique_ptr<WidgetOrderState> panel;
};

TEST_F(SettingsFlowTest, TheDefaultPinOpensTheCancelableConnectDialogOnAnUnpairedDisplay) {
    openSettings();
    ASSERT_EQ(top(), "settings_pin");
    EXPECT_EQ(text("settingsPinTitle"), "ВВЕДИТЕ ПИНКОД");
    type("605");
    click("settingsPinButton");
    // Three digits are wrong even as the start of the right PIN, and stay entered.
    EXPECT_EQ(text("settingsPinError"), "Неверный код");
    EXPECT_EQ(top(), "settings_pin");
    type("8");
    EXPECT_EQ(text("settingsPinError"), ""); // every edit clears the error
    EXPECT_EQ(text("code_input"), "6058");
    click("settingsPinButton");
    ASSERT_TRUE(QTest::qWaitFor([this] { return top() == "connect"; }));
    EXPECT_TRUE(closeButtonShown());
}

TEST_F(SettingsFlowTest, TheFieldTakesDigitsOnlyAndAtMostFour) {
    openSettings();
    // Without the letters this is 12345, and the fifth digit no longer fits, which leaves 1234.
    type("1a2b345");
    EXPECT_EQ(text("code_input"), "1234");
    QStringList cells;
    // The cells share one object name, so they are gathered through the parent of the first; the
    // filter skips its other children.
    for (QQuickItem* child : item("settingsPinCell")->parentItem()->childItems())
        if (child->objectName() == "settingsPinCell") cells << child->property("text").toString();
    EXPECT_EQ(cells, QStringList({"1", "2", "3", "4"}));
}

TEST_F(SettingsFlowTest, APinFromTheTerminalConfigurationReplacesTheDefault) {
    pair(QStringLiteral("Ромашка"));
    useTerminalPin("1357");
    openSettings();
    type("6058");
    click("settingsPinButton");
    EXPECT_EQ(text("settingsPinError"), "Неверный код");
    // The rejected digits stay in the field and fill it, so without four backspaces the right PIN
    // could not be typed.
    for (int i = 0; i < 4; ++i) QTest::keyClick(root.window(), Qt::Key_Backspace);
    type("1357");
    click("settingsPinButton");
    ASSERT_TRUE(QTest::qWaitFor([this] { return top() == "status"; }));
    EXPECT_EQ(text("alertMessage"), "Терминал №T-7\u2028в ресторане Ромашка");
}

TEST_F(SettingsFlowTest, AnEmptyTerminalPinOpensTheSettingsWithoutAsking) {
    pair(QStringLiteral("Ромашка"));
    // Empty is not the same as absent: with no terminal configuration the default PIN is still
    // asked for.
    useTerminalPin("");
    openSettings();
    ASSERT_TRUE(QTest::qWaitFor([this] { return top() == "status"; }));
}

TEST_F(SettingsFlowTest, UnpairingCancelledChangesNothingAndConfirmedLeavesTheConnectDialogAlone) {
    pair(QStringLiteral("Ромашка"));
    useTerminalPin("");
    // Cancelling comes first, as it must leave the pairing in place for the second round to reach
    // the status dialog again.
    for (const bool confirm : {false, true}) {
        openSettings();
        ASSERT_TRUE(QTest::qWaitFor([this] { return top() == "status"; }));
        click("alertMainButton");
        // Both dialogs name their main button alike, so the next click has to wait until the
        // confirmation is on top.
        ASSERT_TRUE(QTest::qWaitFor([this] { return top() == "alert"; }));
        EXPECT_EQ(text("alertMessage"), "Вы хотите отключить терминал в ресторане Ромашка");
        click(confirm ? "alertMainButton" : "alertSecondaryButton");
        if (!confirm) {
            // Cancelling closes the status dialog as well as the question.
            EXPECT_EQ(top(), "ScreenHome");
            EXPECT_TRUE(service<ServicePayloads>()->payload());
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return top() == "connect"; }));
    EXPECT_EQ(service<ToolsNavigator>()->pages().size(), 2); // the home screen and the dialog
    // After unpairing, the connect dialog cannot be dismissed, unlike the one opened from the
    // settings button in the first test.
    EXPECT_FALSE(closeButtonShown());
    EXPECT_FALSE(service<ServicePayloads>()->payload());
    EXPECT_FALSE(service<ServiceTerminals>()->connectData());
    EXPECT_FALSE(service<ServiceAppContext>()->context());
    EXPECT_FALSE(service<ServiceTerminals>()->terminalId().isEmpty()); // the display keeps its id
}

} // namespace
} // namespace gs
