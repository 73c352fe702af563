#include "app/services/ServicePayloads.h"
#include "app/services/ServiceTerminals.h"
#include "branding/services/ServiceLumoraDebug.h"
#include "support/ProductWindow.h"
#include "support/QuickItems.h"
#include "support/TestBroker.h"
#include "support/backend/Backend.h"
#include "support/events/ToolsEventBus.h"
#include "support/logger/LimitedConsoleOutput.h"
#include "support/ui/ToolsFlushbar.h"
#include "support/ui/ToolsNavigator.h"
#include "terminal-sim/amqp/AmqpPublisher.h"
#include "ui/technician/DebugDataRows.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>
#include <QTest>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace gs {
namespace {

constexpr int kWaitMs = 20000;

// What a technician does with a mouse in the product's window, press by press: every event goes to the
// window at the item's place in the scene, so whatever lies above the item takes it first.
class TechnicianPointerTest : public ::testing::Test {
public:
    QQuickItem* item(const char* name) const { return root.item(name); }
    QString top() const { return service<ToolsNavigator>()->topName(); }
    QString text(const char* name) const { return item(name) ? item(name)->property("text").toString() : QString(); }

    QPoint centreOf(QQuickItem* target) const {
        return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    }
    // A click on what the technician sees: the item must be on screen, and a running request's
    // overlay gone, as a person waits for it.
    bool click(const char* name) { return click(item(name), name); }
    bool click(QQuickItem* target, const char* what) {
        if (!target || !target->isVisible()) {
            ADD_FAILURE() << what << " is not on screen; on top: " << top().toStdString();
            return false;
        }
        if (!runUntil([&] { return !item("progressOverlay")->isVisible(); })) ADD_FAILURE() << "the overlay stays";
        bringIntoView(target);
        QTest::mouseClick(root.window(), Qt::LeftButton, {}, centreOf(target));
        QCoreApplication::processEvents();
        return true;
    }
    // Scrolls the page under the item, as the technician would, until the item is in the window.
    void bringIntoView(QQuickItem* target) const {
        const QRectF window(QPointF(0, 0), root.window()->size());
        for (QQuickItem* at = target->parentItem(); at && !window.contains(centreOf(target)); at = at->parentItem()) {
            if (!at->inherits("QQuickFlickable")) continue;
            const qreal below = target->mapToItem(at, QPointF(0, target->height())).y() - at->height();
            const qreal end = at->property("contentHeight").toReal() - at->height();
            at->setProperty("contentY", std::clamp(at->property("contentY").toReal() + below + 20, 0.0, end));
            QCoreApplication::processEvents();
        }
    }
    // A double click on the order list, away from the title bar.
    void doubleClickHome() {
        QQuickItem* list = item("orderPositions");
        ASSERT_TRUE(list);
        QTest::mouseDClick(root.window(), Qt::LeftButton, {}, centreOf(list));
        QCoreApplication::processEvents();
    }
    void type(const QString& keys) {
        for (QChar c : keys) QTest::keyClick(root.window(), c.toLatin1());
    }
    // Lets the loopback I/O and the virtual timers (the progress overlay, the listener) move.
    bool runUntil(const std::function<bool()>& condition) {
        return backend.services.runUntil(condition, Milliseconds(200), kWaitMs);
    }
    bool endsOn(const char* route) {
        const bool reached = runUntil([&] { return top() == route; });
        if (!reached) ADD_FAILURE() << "on top: " << top().toStdString() << ", wanted " << route;
        return reached;
    }

    void pair() { service<ServicePayloads>()->setData(RootPayload::fromJson(test::samplePayload("plugin-terminal"))); }
    void useTerminalPin(const char* pin) {
        Json response = Json::parse(R"({"id": "c1", "number": 1, "config": {"data": {}},
            "rabbit_mq_config": {"user": "u", "password": "p", "vhost": "/", "host": "127.0.0.1", "port": "5672"},
            "attributes": [], "tasks": []})");
        response["config"]["data"]["settings_pin"] = pin;
        service<ServiceTerminals>()->setData(ConnectResponse::fromJson(response));
    }
    void showDebugIcon() {
        service<ServiceLumoraDebug>()->setDebugLocked(false);
        service<ServiceLumoraDebug>()->setDebugEnabled(true);
        service<ToolsEventBus>()->post(EventDesignUpdate{}); // overlays read the switch as they rebuild
        QCoreApplication::processEvents();
    }
    QQuickItem* debugIcon() const {
        return test::findItem(item("homeDebugOverlay"), QStringLiteral("debugOverlayIcon"));
    }

    // The terminal's side as the simulator plays it: registration answers with the test broker and
    // (re)creates the display's queue, durable and deleted with its last consumer.
    void useBroker() {
        const AmqpSettings broker = test::TestBroker::shared().settings();
        backend.terminals.setRabbitConfig(sim::Json{{"user", broker.user.toStdString()},
                                                    {"password", broker.password.toStdString()},
                                                    {"vhost", broker.virtualHost.toStdString()},
                                                    {"host", broker.host.toStdString()},
                                                    {"port", std::to_string(broker.port)}});
        publisher = std::make_unique<sim::AmqpPublisher>(broker);
        backend.terminals.setConnectHook([this](const QString& terminalId, const QString& componentKey) {
            publisher->createQueue(terminalId + QLatin1Char('-') + componentKey);
        });
    }
    // The connect dialog, from the code to the confirmed restaurant.
    void pairWithCode() {
        ASSERT_TRUE(click("fieldInput"));
        type("4242");
        ASSERT_TRUE(click("connectButton"));
        ASSERT_TRUE(runUntil([&] { return top() == "alert" && item("alertSecondaryButton"); }));
        ASSERT_TRUE(click("alertMainButton"));
    }
    // A request line whose body holds a nested object, as the request pipeline logs it.
    void bufferRequestLine() {
        auto& registry = backend.services.registry();
        registry.unregister<LimitedConsoleOutput>();
        auto buffer = std::make_shared<LimitedConsoleOutput>();
        buffer->output(
            OutputEvent{{QStringLiteral("2024-05-01 12:00:03.000001 [I] Request <= [GET http://h/a] "
                                        "code[200] headers[] data[{\"outer\": {\"inner\": {\"deep\": 1}}}]")},
                        {}});
        registry.registerSingleton<LimitedConsoleOutput>(buffer);
    }
    // The tree's list nodes, top to bottom.
    QList<QQuickItem*> listRows() const {
        QList<QQuickItem*> rows;
        if (QQuickItem* row = item("debugDataRow"))
            for (QQuickItem* sibling : row->parentItem()->childItems())
                if (sibling->objectName() == "debugDataRow" && sibling->property("kind") == DebugDataRows::List)
                    rows << sibling;
        return rows;
    }

protected:
    void SetUp() override {
        backend.signIn();
        backend.payloads.addPayload("4242", test::samplePayload("plugin-terminal"));
        service<ServiceTerminals>()->init(); // start-up gives the display its terminal id
        ASSERT_TRUE(root.open());
        ASSERT_TRUE(QTest::qWaitFor([this] { return top() == "connect"; }));
    }
    void TearDown() override { test::TestServices::stopLink(); }
    // The home screen alone, as after start-up on a paired display.
    void closeConnectDialog() { service<ToolsNavigator>()->clearBackStack(); }

public:
    test::Backend backend;
    test::ProductWindow root;
    std::unique_ptr<sim::AmqpPublisher> publisher;
};

struct Walk {
    const char* name;
    std::function<void(TechnicianPointerTest&)> steps;
    const char* endsOn;
    // What else must hold at the end; nothing when empty.
    std::function<void(TechnicianPointerTest&)> check = {};
    // The walk starts at the connect dialog an unpaired display opens, not on the bare home screen.
    bool fromConnectDialog = false;
};

void openSettings(TechnicianPointerTest& t) {
    t.doubleClickHome();
    ASSERT_TRUE(t.click("orderSettings"));
}
void enterPin(TechnicianPointerTest& t, const char* pin) {
    openSettings(t);
    ASSERT_TRUE(t.endsOn("settings_pin"));
    t.type(QString::fromLatin1(pin));
    ASSERT_TRUE(t.click("settingsPinButton"));
}
void openDebugScreen(TechnicianPointerTest& t) {
    t.doubleClickHome();
    ASSERT_TRUE(t.click("orderDebug"));
}

const Walk kWalks[] = {
    {"DoubleClickThenGearOpensThePin", [](auto& t) { openSettings(t); }, "settings_pin"},
    {"DoubleClickThenBugOpensTheDebugScreen", [](auto& t) { openDebugScreen(t); }, "ScreenDebug"},
    {"TheDefaultPinOpensTheStatus",
     [](auto& t) {
         t.pair();
         enterPin(t, "6058");
     },
     "status"},
    {"TheTerminalsPinOpensTheStatus",
     [](auto& t) {
         t.pair();
         t.useTerminalPin("1357");
         enterPin(t, "1357");
     },
     "status", [](auto& t) { EXPECT_EQ(t.text("alertMessage"), "Терминал №term-1\u2028в ресторане Ресторан"); }},
    {"TheDebugScreensBackArrowReturnsHome",
     [](auto& t) {
         openDebugScreen(t);
         ASSERT_TRUE(t.endsOn("ScreenDebug"));
         ASSERT_TRUE(t.click("screenDebugBack"));
     },
     "ScreenHome"},
    {"ATreeNodeOfARequestEntryExpandsAndTheEntryStaysOpen",
     [](auto& t) {
         t.bufferRequestLine();
         openDebugScreen(t);
         ASSERT_TRUE(t.endsOn("ScreenDebug"));
         ASSERT_TRUE(t.click("screenDebugLogs"));
         ASSERT_TRUE(t.endsOn("ScreenLogs"));
         ASSERT_TRUE(t.click("screenLogsBody"));
         ASSERT_EQ(t.listRows().size(), 1);
         ASSERT_TRUE(t.click(t.listRows().at(0), "the tree's list node"));
         ASSERT_EQ(t.listRows().size(), 2);
         ASSERT_TRUE(t.click(t.listRows().at(1), "the list node inside it"));
     },
     "ScreenLogs",
     [](auto& t) {
         ASSERT_TRUE(t.item("screenLogsEntry"));
         EXPECT_TRUE(t.item("screenLogsEntry")->property("expanded").toBool());
         ASSERT_EQ(t.listRows().size(), 2);
         for (QQuickItem* node : t.listRows()) EXPECT_TRUE(node->property("expanded").toBool());
     }},
    {"TheOverlayIconsTapOpensTheInspector",
     [](auto& t) {
         t.showDebugIcon();
         ASSERT_TRUE(t.click(t.debugIcon(), "the overlay icon"));
     },
     "ScreenDebugData"},
    {"TheOverlayIconsLongPressOpensTheDebugScreen",
     [](auto& t) {
         t.showDebugIcon();
         ASSERT_TRUE(t.debugIcon() && t.debugIcon()->isVisible());
         const QPoint at = t.centreOf(t.debugIcon());
         QTest::mousePress(t.root.window(), Qt::LeftButton, {}, at);
         t.backend.services.advance(Milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval()));
         QTest::mouseRelease(t.root.window(), Qt::LeftButton, {}, at);
     },
     "ScreenDebug"},
    {"UnpairingThenPairingAgainEndsOnTheStatus",
     [](auto& t) {
         t.useBroker();
         t.pairWithCode(); // the first pairing
         ASSERT_TRUE(t.endsOn("status"));
         ASSERT_TRUE(t.click("WidgetGeneralDialog_Close"));
         ASSERT_TRUE(t.endsOn("ScreenHome"));
         enterPin(t, "6058");
         ASSERT_TRUE(t.endsOn("status"));
         ASSERT_TRUE(t.click("alertMainButton")); // "Отвязать терминал"
         ASSERT_TRUE(t.runUntil([&] { return t.top() == "alert" && t.item("alertSecondaryButton"); }));
         ASSERT_TRUE(t.click("alertMainButton")); // "Да, отключить"
         ASSERT_TRUE(t.endsOn("connect"));
         t.pairWithCode();
     },
     "status",
     {},
     true},
};

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

class TechnicianWalkTest : public TechnicianPointerTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(TechnicianWalkTest, EndsWhereTheTechnicianMeantToGo) {
    const Walk& walk = GetParam();
    if (!walk.fromConnectDialog) {
        closeConnectDialog();
        ASSERT_TRUE(endsOn("ScreenHome"));
    }
    walk.steps(*this);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(endsOn(walk.endsOn));
    if (walk.check) walk.check(*this);
}

// The debug screen's controls by mouse and keyboard: the file-logging switch shows its new state at
// once, and the milliseconds field keeps digits only.
TEST_F(TechnicianPointerTest, TheDebugScreensSwitchFollowsAtOnceAndTheMillisecondsFieldTakesDigitsOnly) {
    closeConnectDialog();
    ASSERT_TRUE(endsOn("ScreenHome"));
    openDebugScreen(*this);
    ASSERT_TRUE(endsOn("ScreenDebug"));
    ASSERT_TRUE(click("screenDebugLogsInFile"));
    EXPECT_TRUE(item("screenDebugLogsInFile")->property("checked").toBool()); // before the logs are replayed
    ASSERT_TRUE(click("screenDebugSlowMs_input"));
    type("3000-1.5abc");
    EXPECT_EQ(text("screenDebugSlowMs_input"), "300015");
    EXPECT_EQ(service<ServiceLumoraDebug>()->getSlowRequestsMs(), "300015");
}

// A message shown on a technician page leaves its back arrow and its chips free to press.
TEST_F(TechnicianPointerTest, AMessageBarLeavesTheBackArrowAndTheChipsFree) {
    closeConnectDialog();
    ASSERT_TRUE(endsOn("ScreenHome"));
    openDebugScreen(*this);
    ASSERT_TRUE(endsOn("ScreenDebug"));
    ASSERT_TRUE(click("screenDebugLogs"));
    ASSERT_TRUE(endsOn("ScreenLogs"));
    service<ToolsFlushbar>()->showMessage(QStringLiteral("Скопировано"));
    QCoreApplication::processEvents();
    QQuickItem* toast = item("toast");
    ASSERT_TRUE(toast && toast->isVisible());
    const QRectF bar = toast->mapRectToScene(toast->boundingRect());
    // The page makes its room as it is next laid out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return item("screenLogsBack")->mapToScene(QPointF()).y() >= bar.bottom(); }));
    for (const char* name : {"screenLogsBack", "screenLogsChip"}) {
        QQuickItem* control = item(name);
        const QRectF at = control->mapRectToScene(control->boundingRect());
        EXPECT_FALSE(at.intersects(bar)) << name << " at " << at.y() << ".." << at.bottom() << ", the bar to "
                                         << bar.bottom();
    }
    ASSERT_TRUE(click("screenLogsChip"));
    EXPECT_EQ(item("screenLogsChip")->property("color").value<QColor>(), QColor("transparent")); // included no more
    ASSERT_TRUE(click("screenLogsBack"));
    EXPECT_TRUE(endsOn("ScreenDebug"));
}

INSTANTIATE_TEST_SUITE_P(Walks, TechnicianWalkTest, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gs
