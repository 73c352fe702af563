#include "branding/services/ServiceLumoraBuildConfig.h"
#include "support/QmlScene.h"
#include "support/QuickItems.h"
#include "support/TestServices.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

// An empty field shows its hint where the cursor would blink, so the cursor waits for the first letter
// and the hint is never crossed by it; the underline shows the focus meanwhile.
TEST(WidgetAppField, TheCursorWaitsForTheFirstLetterRatherThanCrossTheHint) {
    test::TestServices services{true};
    ASSERT_TRUE(test::await(service<ServiceLumoraBuildConfig>()->initFromFile()));
    test::QmlScene scene;
    ASSERT_TRUE(scene.load(R"(
        import QtQuick
        import QtQuick.Window
        import GuestScreen.Kit
        Window {
            width: 400; height: 200; visible: true
            WidgetAppField { x: 50; y: 50; width: 300; hint: "Код"; Component.onCompleted: focusInput() }
        })",
                           QUrl(QStringLiteral("qrc:/kit_test/FieldScene.qml"))));
    QQuickWindow* window = scene.window();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QQuickItem* input = test::findItem(window, "fieldInput");
    ASSERT_TRUE(QTest::qWaitFor([&] { return input->hasActiveFocus(); }));
    QQuickItem* cursor = test::findItem(window, "fieldCursor");
    ASSERT_TRUE(cursor);

    // At a moment the blink would draw it, the empty field still has no cursor.
    ASSERT_TRUE(QTest::qWaitFor([&] { return input->property("cursorVisible").toBool(); }));
    EXPECT_FALSE(cursor->isVisible());

    QTest::keyClick(window, '4');
    EXPECT_EQ(input->property("text").toString(), "4");
    EXPECT_TRUE(QTest::qWaitFor([&] { return input->property("cursorVisible").toBool() && cursor->isVisible(); }));
}

} // namespace
} // namespace gs
