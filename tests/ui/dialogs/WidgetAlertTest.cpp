/*
 * Opens alerts over the home screen and checks what each way of closing leaves behind: the main
 * button, the countdown, the background, the Back key and an arriving context. show() is a
 * coroutine, and open() stores its outcome in result. An empty result means the dialog is still
 * open; a result holding an invalid QVariant means it closed without a value. Countdowns run on
 * virtual time moved by advance(), so no test waits for them.
 */
#include "ui/dialogs/WidgetAlert.h"

#include "app/services/ServiceAppContext.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "support/ProductWindow.h"
#include "support/QuickItems.h"
#include "support/TestServices.h"
#include "support/ui/ToolsNavigator.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

using std::chrono::seconds;

class WidgetAlertTest : public ::testing::Test {
protected:
    // With the home screen underneath, topName() turns back to "ScreenHome" when an alert closes.
    void SetUp() override { ASSERT_TRUE(root.openHome()); }
    QQuickItem* item(const char* name) const { return test::findItem(root.window(), name); }
    // False both for an item that does not exist and for one that exists but is hidden.
    bool shown(const char* name) const {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }
    void advance(seconds by) { services.advance(std::chrono::duration_cast<Milliseconds>(by)); }

    // Starts show() and keeps its result.
    void open(const std::shared_ptr<WidgetAlert>& alert, bool isCancelable) {
        // The lambda takes everything as parameters and captures nothing. Parameters are copied
        // into the coroutine's frame, while captures would vanish with the lambda at the end of
        // this statement, before show() finishes. The copied pointer also keeps the alert alive
        // until then, even if the caller passed a temporary.
        [](std::shared_ptr<WidgetAlert> a, bool cancelable, std::optional<QVariant>* out) -> QCoro::Task<void> {
            *out = co_await a->show(cancelable);
        }(alert, isCancelable, &result);
    }

    test::TestServices services{true};
    test::ProductWindow root;
    std::optional<QVariant> result;
};

TEST_F(WidgetAlertTest, ErrorRetryPressesRepeatAfterTenSecondsAndRunsItsActionOnce) {
    int retries = 0;
    auto alert = WidgetAlert::errorRetry("connect refused", [&] { ++retries; });
    // The technical reason goes to the log as debugMessage, while the message for the user stays
    // null.
    EXPECT_TRUE(services.log().contains(
        "WidgetAlert: Создано окно ошибки. title[Что-то пошло не так] message[null] debugMessage[connect refused]"));
    open(alert, false);
    EXPECT_EQ(alert->buttonText(), "Повторить");
    EXPECT_EQ(alert->countdownText(), "0:10");
    ASSERT_TRUE(shown("alertCountdown"));
    advance(seconds(9));
    EXPECT_EQ(alert->countdownText(), "0:01");
    EXPECT_EQ(retries, 0);
    // The tenth second brings the countdown to zero, which presses the button and closes the
    // alert.
    advance(seconds(1));
    EXPECT_EQ(retries, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(service<ToolsNavigator>()->topName(), "ScreenHome");
    // Three more countdowns' worth of time must not run the action again.
    advance(seconds(30));
    EXPECT_EQ(retries, 1);
}

TEST_F(WidgetAlertTest, AContextArrivingAtSecondFourClosesItWithoutTheAction) {
    int retries = 0;
    auto alert = WidgetAlert::errorRetry("timeout", [&] { ++retries; });
    open(alert, false);
    advance(seconds(4));
    EXPECT_EQ(alert->countdownText(), "0:06");
    // The alert closes within this call, as the result is checked without any wait.
    service<ServiceAppContext>()->setContext(AppContext::fromJson(Json::parse(R"({"terminalId": "t-1"})")));
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->isValid());
    EXPECT_FALSE(alert->countdownRunning());
    // This goes to second 24, well past the ten at which the button would have pressed itself.
    advance(seconds(20));
    EXPECT_EQ(retries, 0);
}

TEST_F(WidgetAlertTest, ANonCancelableDialogIgnoresTheBackgroundAndBackAndShowsNoCloseButton) {
    WidgetAlert::Options options;
    options.isError = true;
    auto alert = WidgetAlert::create("Ошибка связи", options);
    open(alert, false);
    EXPECT_EQ(alert->buttonText(), "Понятно");
    EXPECT_FALSE(shown("WidgetGeneralDialog_Close"));
    // The point lies in the window's corner, outside the card, so the click lands on the
    // background. Escape on the next line stands for Back.
    QTest::mouseClick(root.window(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(root.window(), Qt::Key_Escape);
    EXPECT_FALSE(result);
    EXPECT_EQ(service<ToolsNavigator>()->topName(), "alert");
}

TEST_F(WidgetAlertTest, ACancelableDialogClosesByItsBackgroundWithTrueAndByBackWithNothing) {
    open(WidgetAlert::create("Подключение", {}), true);
    EXPECT_TRUE(shown("WidgetGeneralDialog_Close"));
    QTest::mouseClick(root.window(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->typeId(), QMetaType::Bool); // true, not the text "true" that confirmations wait for
    EXPECT_TRUE(result->toBool());

    // Without the reset, the value left by the first dialog would satisfy the next ASSERT even if
    // Escape did nothing.
    result.reset();
    open(WidgetAlert::create("Подключение", {}), true);
    QTest::keyClick(root.window(), Qt::Key_Escape);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->isValid());
}

TEST_F(WidgetAlertTest, TheMainButtonClosesWithItsResultThenRunsItsAction) {
    bool ranAfterClose = false;
    WidgetAlert::Options options;
    options.onButtonTapResult = QStringLiteral("true");
    options.secondaryButtonText = QStringLiteral("Отмена");
    // Notes whether the result was already there when the action ran, which proves the order:
    // close first, then act.
    options.onButtonTap = [&] { ranAfterClose = result.has_value(); };
    auto alert = WidgetAlert::create("Подключение", options);
    open(alert, true);
    EXPECT_TRUE(shown("alertSecondaryButton"));
    alert->pressMain();
    EXPECT_TRUE(ranAfterClose);
    EXPECT_EQ(result->toString(), "true");
}

// 75 seconds are one minute and 15 seconds, and 60 seconds later 15 are left. The minutes carry no
// leading zero.
TEST_F(WidgetAlertTest, ASeventyFiveSecondCountdownShowsOneFifteen) {
    WidgetAlert::Options options;
    options.autoTapButtonAfter = seconds(75);
    auto alert = WidgetAlert::create("Повтор", options);
    open(alert, false);
    EXPECT_EQ(alert->countdownText(), "1:15");
    advance(seconds(60));
    EXPECT_EQ(alert->countdownText(), "0:15");
}

TEST_F(WidgetAlertTest, ACardTallerThanTheScreenScrollsInsideItsBox) {
    WidgetAlert::Options options;
    // 29 characters repeated 200 times make 5800, far more than one screen can show.
    options.message = QString("Длинное сообщение об ошибке. ").repeated(200);
    open(WidgetAlert::create("Ошибка", options), true);
    QQuickItem* card = item("WidgetGeneralDialog_card");
    QQuickItem* scroll = item("WidgetGeneralDialog_scroll");
    ASSERT_TRUE(card && scroll);
    // The card takes its height once the scene has laid it out.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Both conditions are awaited together, since the card may not have its final height when
        // scrolling is first enabled. 768 is the bottom edge of the screen.
        return scroll->property("interactive").toBool() && card->mapRectToScene(card->boundingRect()).bottom() <= 768;
    }));
    const QRectF box = card->mapRectToScene(card->boundingRect());
    EXPECT_GE(box.top(), 0);
    EXPECT_LE(box.bottom(), 768);
    EXPECT_TRUE(scroll->property("interactive").toBool());
    // The content is taller than the card, so the text really scrolls inside it and has not been
    // squeezed to fit.
    EXPECT_GT(scroll->property("contentHeight").toDouble(), box.height());
}

} // namespace
} // namespace gs
