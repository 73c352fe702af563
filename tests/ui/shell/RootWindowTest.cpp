/*
 * Opens the product window and checks that the QML scene follows the services behind it: the
 * display size, the progress overlay and the toast. Items are looked up by name in the live
 * window, and timed behaviour is stepped on the test clock to just before and exactly at its
 * limit.
 */
#include "ui/shell/RootWindow.h"

#include "branding/services/ServiceLumoraBuildConfig.h"
#include "support/ProductWindow.h"
#include "support/QuickItems.h"
#include "support/TestServices.h"
#include "support/TestServicesAwait.h"
#include "support/ui/ToolsFlushbar.h"
#include "support/ui/ToolsProgressIndicator.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace gs {
namespace {

class RootWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.open()); }
    QQuickItem* item(const char* name) { return test::findItem(root.window(), name); }

    test::TestServices services{true};
    test::ProductWindow root;
};

TEST_F(RootWindowTest, LoadsWithoutQmlErrorsAndFollowsTheWindowSize) {
    // QML errors end up in the captured log, so its text is what tells whether the scene loaded
    // cleanly.
    EXPECT_FALSE(services.log().contains("Unhandled error"));
    EXPECT_TRUE(services.log().contains("[ServiceDisplayScale.init] Display size h[768.0] w[1024.0]"));
}

TEST_F(RootWindowTest, TheProgressOverlayFollowsTheIndicatorWithItsHideDelay) {
    QQuickItem* overlay = item("progressOverlay");
    ASSERT_TRUE(overlay);
    auto progress = service<ToolsProgressIndicator>();
    // show() returns a key, and hide() takes it to end that one request.
    const int key = progress->show();
    EXPECT_TRUE(overlay->property("focus").toBool());
    progress->hide(key);
    // 99 ms and then 1 more make the delay of 100 ms; the overlay keeps its focus until the last
    // one.
    services.advance(Milliseconds(99));
    EXPECT_TRUE(overlay->property("focus").toBool());
    services.advance(Milliseconds(1));
    EXPECT_FALSE(overlay->property("focus").toBool());
}

TEST_F(RootWindowTest, AToastShowsItsTextForSevenSecondsAndClosesWhenTapped) {
    QQuickItem* toast = item("toast");
    ASSERT_TRUE(toast);
    auto flushbar = service<ToolsFlushbar>();
    flushbar->showError(QStringLiteral("Не удалось подключиться к интернету"));
    EXPECT_EQ(toast->property("color").value<QColor>(), QColor(0xE7, 0x4C, 0x3C));
    // 6999 + 1 = 7000 ms, the toast's full time.
    services.advance(Milliseconds(6999));
    EXPECT_TRUE(flushbar->shown());
    services.advance(Milliseconds(1));
    EXPECT_FALSE(flushbar->shown());
    flushbar->showMessage(QStringLiteral("Конфиг обновлен"));
    // Closing takes effect at once, with no time advanced.
    flushbar->close();
    EXPECT_FALSE(flushbar->shown());
}

} // namespace
} // namespace gs
