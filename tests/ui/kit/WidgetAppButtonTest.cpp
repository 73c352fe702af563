/*
 * Taps a real button in a QML scene and checks how it guards its action while that action is
 * pending. The action is a C++ method handed to the button as a JavaScript function; it counts its
 * starts and returns a pending action that the test later rejects or resolves. Each tap waits for
 * the press animation to finish, so the next one meets a button at rest.
 */
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "support/QmlScene.h"
#include "support/TestServices.h"
#include "support/async/Async.h"
#include "ui/kit/PendingAction.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

// A button action that stays pending until the test settles it.
class HeldAction : public QObject {
    Q_OBJECT
public:
    int started = 0;
    Promise<Unit> pending;

    Q_INVOKABLE QObject* start() {
        ++started;
        // A fresh promise for each start, since the one before may already be settled. The
        // coroutine takes it as a parameter, which is kept in the coroutine's frame; a capture
        // would die with the temporary lambda.
        pending = Promise<Unit>();
        return PendingAction::start([](Promise<Unit> p) -> QCoro::Task<void> { co_await p; }(pending));
    }
};

class WidgetAppButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The packaged design, as start-up applies it.
        ASSERT_TRUE(test::await(service<ServiceLumoraBuildConfig>()->initFromFile()));
        ASSERT_TRUE(scene.load(R"(
            import QtQuick
            import QtQuick.Window
            import GuestScreen.Kit
            Window {
                width: 400; height: 200; visible: true
                WidgetAppButton { objectName: "button"; x: 100; y: 75; width: 200; height: 50; text: "Принять" }
            })",
                               QUrl(QStringLiteral("qrc:/kit_test/ButtonScene.qml"))));
        window = scene.window();
        button = window->findChild<QQuickItem*>("button");
        ASSERT_TRUE(button);
        // The fixture owns this object as a member, so the JavaScript garbage collector must not
        // delete it.
        QJSEngine::setObjectOwnership(&held, QJSEngine::CppOwnership);
        QJSValue action = scene.engine().newQObject(&held).property("start");
        button->setProperty("action", QVariant::fromValue(action));
    }

    // A tap, and the press (still here) that runs before the action: the button shrinks and springs back.
    void tap() {
        // The signal is named by string because the property is reached through QQuickItem, which
        // has no such member to point to.
        QSignalSpy pressed(button, SIGNAL(pressValueChanged()));
        // The button's centre: 100 + 200 / 2 across and 75 + 50 / 2 down.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(200, 100));
        // The value is 0 before the press too, so two changes are required as well; otherwise the
        // wait could end before the animation starts.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return pressed.count() >= 2 && button->property("pressValue").toDouble() == 0; }));
    }

    test::TestServices services{true};
    test::QmlScene scene;
    QQuickWindow* window = nullptr;
    QQuickItem* button = nullptr;
    HeldAction held;
};

TEST_F(WidgetAppButtonTest, ASecondTapWhileTheActionRunsDoesNothingAndAFailureFreesTheButton) {
    tap();
    ASSERT_EQ(held.started, 1);
    EXPECT_TRUE(button->property("running").toBool());
    tap();
    EXPECT_EQ(held.started, 1);

    held.pending.reject(std::make_exception_ptr(std::runtime_error("registration failed")));
    EXPECT_FALSE(button->property("running").toBool());
    tap();
    EXPECT_EQ(held.started, 2);
    held.pending.resolve(Unit{});
    EXPECT_FALSE(button->property("running").toBool());
}

TEST_F(WidgetAppButtonTest, ADisabledButtonStillShrinksButRunsNothing) {
    button->setProperty("isEnabled", false);
    tap();
    EXPECT_EQ(held.started, 0);
}

} // namespace
} // namespace gs

#include "WidgetAppButtonTest.moc"
