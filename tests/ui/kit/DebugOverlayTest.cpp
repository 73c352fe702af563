/*
 * Loads a small QML window with a DebugOverlay in it and works its floating icon with simulated
 * mouse events. The debug switches are set before the scene loads, so the overlay starts out with
 * them. A drag, a tap and a locked start are then judged by the icon's visibility and the
 * navigator's page count.
 */
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "branding/services/ServiceLumoraDebug.h"
#include "support/QmlScene.h"
#include "support/QuickItems.h"
#include "support/TestServices.h"
#include "support/ui/ToolsNavigator.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

class DebugOverlayTest : public ::testing::Test {
protected:
    // Debugging is always enabled here and just the lock varies, so a hidden icon in the locked
    // case is due to the lock. False means that the configuration or the scene did not load.
    bool load(bool locked) {
        if (!test::await(service<ServiceLumoraBuildConfig>()->initFromFile())) return false;
        service<ServiceLumoraDebug>()->setDebugLocked(locked);
        service<ServiceLumoraDebug>()->setDebugEnabled(true);
        return scene.load(R"(
            import QtQuick
            import QtQuick.Window
            import GuestScreen.Kit
            Window {
                width: 400; height: 300; visible: true
                DebugOverlay { anchors.fill: parent; payloadSource: QtObject {} }
            })",
                          QUrl(QStringLiteral("qrc:/kit_test/OverlayScene.qml")));
    }
    QQuickItem* icon() const { return test::findItem(scene.window(), QStringLiteral("debugOverlayIcon")); }
    QPoint iconCentre() const {
        return icon()->mapToScene(QPointF(icon()->width() / 2, icon()->height() / 2)).toPoint();
    }

    test::TestServices services{true};
    test::QmlScene scene;
};

TEST_F(DebugOverlayTest, ADragOnTheIconPutsItAway) {
    ASSERT_TRUE(load(false));
    ASSERT_TRUE(icon()->isVisible());
    QPoint at = iconCentre();
    QTest::mousePress(scene.window(), Qt::LeftButton, {}, at);
    // Six moves of 10 up and left add up to 60 each way, passed on step by step as a real drag
    // would be.
    for (int step = 0; step < 6; ++step) {
        at -= QPoint(10, 10);
        QTest::mouseMove(scene.window(), at);
    }
    QTest::mouseRelease(scene.window(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(icon()->isVisible());
}

TEST_F(DebugOverlayTest, ATapWithoutAPayloadOpensNothing) {
    ASSERT_TRUE(load(false));
    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, iconCentre());
    // Gives a queued page change the chance to run; otherwise the count could be right merely
    // because it was read too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(service<ToolsNavigator>()->pages().size(), 1);
    EXPECT_TRUE(icon()->isVisible());
}

TEST_F(DebugOverlayTest, NoIconWhileDebugIsLockedWhateverIsStored) {
    ASSERT_TRUE(load(true));
    EXPECT_FALSE(icon()->isVisible());
}

} // namespace
} // namespace gs
