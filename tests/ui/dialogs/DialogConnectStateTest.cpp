/*
 * Drives the pairing dialog by clicks and key presses in the real window, with loopback fakes for
 * the services and a test broker for the queue. A typed code fetches a payload, an alert asks to
 * confirm the restaurant, and accepting registers the terminal, starts its listener and ends on
 * the status. The tests break this path at different points or follow it to its end. Replies come
 * in real time while delays run on virtual time, so the tests wait with runUntil() and call
 * settle() before pressing a button of the confirmation. useBroker() has to come before the click
 * that registers.
 */
#include "ui/dialogs/DialogConnectState.h"

#include "app/services/ServicePayloads.h"
#include "app/services/ServiceTerminals.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "support/ProductWindow.h"
#include "support/QuickItems.h"
#include "support/TestBroker.h"
#include "support/backend/Backend.h"
#include "support/ui/ToolsNavigator.h"
#include "terminal-sim/amqp/AmqpPublisher.h"

#include <QQuickItem>
#include <QTcpServer>
#include <QTest>
#include <algorithm>

#include <gtest/gtest.h>

namespace gs {
namespace {

constexpr int kWaitMs = 20000;

// The connect dialog in the real window against the loopback payloads and terminals services.
class DialogConnectTest : public ::testing::Test {
protected:
    // The token and the payload are in place before the services start and the window opens. The
    // restaurant gets its name here because the confirmation and the status both show it.
    void SetUp() override {
        backend.signIn();
        sim::Json payload = test::samplePayload("plugin-terminal");
        payload["payload"]["terminal_info"]["restaurant"]["name"] = "Ромашка";
        // The one code the fake is given, so another, such as 0000, is unknown to it.
        backend.payloads.addPayload("4242", payload);
        service<ServiceTerminals>()->init(); // start-up gives the display its terminal id
        ASSERT_TRUE(root.open());
        // An unpaired display opens the dialog itself, not cancelable.
        ASSERT_TRUE(QTest::qWaitFor([this] { return top() == "connect"; }));
    }
    // gtest calls this before the fixture's members are destroyed, so the backend and the window
    // still exist when the link stops.
    void TearDown() override { test::TestServices::stopLink(); }

    QQuickItem* item(const char* name) const { return test::findItem(root.window(), name); }
    QString top() const { return service<ToolsNavigator>()->topName(); }
    // Searches all pages, not just the top one, because the dialog stays open underneath while an
    // alert covers it.
    static bool connectOpen() {
        const QVariantList pages = service<ToolsNavigator>()->pages();
        return std::any_of(pages.begin(), pages.end(),
                           [](const QVariant& p) { return p.toMap()["name"] == "connect"; });
    }
    // A click in the middle of a named item; the press animation, still here, runs before the action.
    void click(const char* name) {
        // A failed ASSERT in a helper leaves the helper but not the test, which goes on to its
        // next check.
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name;
        root.click(target);
    }
    // Sends key presses instead of setting the text, so the field reacts as it does to a user.
    // toLatin1() gives 0 for a character outside Latin-1, so this suits digits and Latin letters,
    // not Cyrillic.
    void type(const QString& text) {
        QQuickItem* input = item("fieldInput");
        ASSERT_TRUE(input);
        input->forceActiveFocus();
        for (QChar c : text) QTest::keyClick(root.window(), c.toLatin1());
    }
    // Lets the loopback I/O and the virtual timers (the overlay's hide delay, the listener) move.
    bool runUntil(const std::function<bool()>& condition) {
        return backend.services.runUntil(condition, Milliseconds(200), kWaitMs);
    }
    // The progress overlay's hide delay runs on virtual time.
    void settle() {
        // Moving the clock makes the hide delay expire, and processing events lets the window act
        // on it. Without this the overlay could still lie over the alert and take the click.
        backend.services.advance(Milliseconds(500));
        QCoreApplication::processEvents();
    }
    // Registration answers with this broker, where the display's queue waits.
    void useBroker(const AmqpSettings& broker) {
        // All values are sent as strings, the port included.
        backend.terminals.setRabbitConfig(sim::Json{{"user", broker.user.toStdString()},
                                                    {"password", broker.password.toStdString()},
                                                    {"vhost", broker.virtualHost.toStdString()},
                                                    {"host", broker.host.toStdString()},
                                                    {"port", std::to_string(broker.port)}});
        // The queue is created on the shared broker even when the settings passed in point
        // elsewhere, so a later retry finds it there. Its name is built from the terminal id, so
        // init() must have run.
        sim::AmqpPublisher(test::TestBroker::shared().settings())
            .createQueue(service<ServiceTerminals>()->terminalId() + "-guest-screen-app");
    }
    // A missing item reads as empty text, which lets a wait poll for an alert that is not there
    // yet. An expected "" therefore also holds when the item does not exist.
    QString text(const char* name) const {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QString();
    }

    // Declared before the window, so it is built first and destroyed last, and the window has its
    // services for as long as it lives.
    test::Backend backend;
    test::ProductWindow root;
};

TEST_F(DialogConnectTest, TheButtonFollowsTheFieldAndA404MarksTheFieldWithoutAnAlert) {
    QQuickItem* button = item("connectButton");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->property("isEnabled").toBool());
    EXPECT_FALSE(item("WidgetGeneralDialog_Close")->isVisible()); // not cancelable from the home screen
    type("0000");
    EXPECT_TRUE(button->property("isEnabled").toBool());
    click("connectButton");
    // The refusal shows up on the field itself, and the dialog is still on top afterwards, so no
    // alert was opened.
    ASSERT_TRUE(runUntil([&] { return item("connectCode")->property("isError").toBool(); }));
    EXPECT_EQ(text("connectCodeError"), "Неверный код");
    EXPECT_EQ(top(), "connect");
    // One more key removes the mark and its text at once, without a new request.
    type("1");
    EXPECT_FALSE(item("connectCode")->property("isError").toBool());
    EXPECT_EQ(text("connectCodeError"), "");
}

TEST_F(DialogConnectTest, AServiceErrorShowsItsErrorTextAsAnAlert) {
    // The code typed below is a known one, so the failure comes from this scripted reply alone.
    backend.payloads.script(sim::FakeResponse::json(500, sim::Json{{"error", "Сервис кодов недоступен"}}));
    type("4242");
    click("connectButton");
    ASSERT_TRUE(runUntil([&] { return top() == "alert"; }));
    EXPECT_EQ(text("alertMessage"), "Сервис кодов недоступен");
    EXPECT_FALSE(item("connectCode")->property("isError").toBool());
}

TEST_F(DialogConnectTest, GarbageFromThePayloadsServiceIsAnAlertAndNothingIsStored) {
    // The status says success and the JSON breaks off, so the failure appears only when the body
    // is parsed.
    backend.payloads.script(sim::FakeResponse::text(200, "{\"payload\": [[[["));
    type("4242");
    click("connectButton");
    ASSERT_TRUE(runUntil([&] { return top() == "alert"; }));
    EXPECT_EQ(text("alertMessage"),
              "Не удалось подключиться к интернету"); // an unreadable body counts as a network failure
    EXPECT_FALSE(service<ServicePayloads>()->payload());
}

TEST_F(DialogConnectTest, CancellingTheConfirmationKeepsTheDialogAndTheCode) {
    type("4242");
    click("connectButton");
    ASSERT_TRUE(runUntil([&] { return top() == "alert"; }));
    settle();
    // A no-break space follows "в", so an ordinary space there would fail the comparison.
    EXPECT_EQ(text("alertMessage"), "Вы хотите подключить терминал в\u00A0ресторане Ромашка?");
    click("alertSecondaryButton");
    EXPECT_EQ(top(), "connect");
    EXPECT_EQ(text("fieldInput"), "4242");
    // The payload was fetched to name the restaurant, but it is stored only once the user accepts.
    EXPECT_FALSE(service<ServicePayloads>()->payload());
    EXPECT_TRUE(connectOpen());
}

TEST_F(DialogConnectTest, AFailedRegistrationAfterAcceptingKeepsThePairingAndTheDialog) {
    // Only the terminals service is scripted to fail. The code lookup still succeeds, so the error
    // falls after the user has accepted.
    backend.terminals.script(sim::FakeResponse::json(500, sim::Json{{"detail", "Терминалы недоступны"}}));
    type("4242");
    click("connectButton");
    ASSERT_TRUE(runUntil([&] { return top() == "alert"; }));
    settle();
    click("alertMainButton");
    // The confirmation is an "alert" too, so the name alone could match before the error arrives;
    // the message tells the two apart.
    ASSERT_TRUE(runUntil([&] { return top() == "alert" && text("alertMessage") == "Терминалы недоступны"; }))
        << top().toStdString() << " " << text("alertMessage").toStdString();
    ASSERT_TRUE(service<ServicePayloads>()->payload());
    EXPECT_EQ(service<ServicePayloads>()->payload()->payload.connection.terminalId, "plugin-terminal");
    EXPECT_TRUE(connectOpen());
}

TEST_F(DialogConnectTest, AcceptingRegistersSubscribesClosesTheDialogAndShowsTheStatus) {
    useBroker(test::TestBroker::shared().settings());
    type("4242");
    click("connectButton");
    ASSERT_TRUE(runUntil([&] { return top() == "alert"; }));
    settle();
    click("alertMainButton");
    ASSERT_TRUE(runUntil([&] { return !connectOpen() && top() == "status"; }));
    EXPECT_EQ(text("alertMessage"), "Терминал №term-1\u2028в ресторане Ромашка");
    // The request for tasks may reach the fake after the status is shown, so it is waited for, not
    // checked once.
    EXPECT_TRUE(runUntil([&] {
        return std::any_of(backend.terminals.requests().begin(), backend.terminals.requests().end(),
                           [](const auto& r) { return r.path.endsWith("/tasks"); });
    }));
}

// The terminals service answered, but its broker takes no connection: the technician is told what
// failed, and trying again once the broker is back ends on the status.
TEST_F(DialogConnectTest, ARegistrationWhoseListenerCannotStartSaysSoAndOffersToTryAgain) {
    AmqpSettings unreachable = test::TestBroker::shared().settings();
    {
        // Listening without a port number makes the system pick a free one. Once the probe is gone
        // nothing listens there, so a connection is refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        unreachable.port = probe.serverPort(); // closed again when the probe goes
    }
    useBroker(unreachable);
    type("4242");
    click("connectButton");
    ASSERT_TRUE(runUntil([&] { return top() == "alert"; }));
    settle();
    click("alertMainButton");
    // As the confirmation is also an "alert", the title decides. The item holds it in capitals.
    ASSERT_TRUE(runUntil([&] { return top() == "alert" && text("alertTitle") == "ЧТО-ТО ПОШЛО НЕ ТАК"; }))
        << top().toStdString() << " " << text("alertTitle").toStdString();
    EXPECT_FALSE(text("alertMessage").isEmpty());
    EXPECT_EQ(text("alertMainButton"), "Повторить");
    EXPECT_TRUE(connectOpen());

    // The working broker is set before the retry, because the repeated registration must answer
    // with the new settings.
    useBroker(test::TestBroker::shared().settings());
    settle();
    click("alertMainButton");
    ASSERT_TRUE(runUntil([&] { return !connectOpen() && top() == "status"; }))
        << top().toStdString() << " " << text("alertMessage").toStdString();
}

} // namespace
} // namespace gs
