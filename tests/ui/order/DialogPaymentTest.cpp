/*
 * Shows the payment dialog in a window and feeds it order contexts, checking its texts, which
 * parts are visible and that the card fits. The first tests load the dialog alone in a small
 * scene; the last one opens the product's own window and collects QML warnings while sizes and
 * orders change. Contexts go through the shared context service, and the dialog is read back by
 * object name.
 */
#include "OrderTestSupport.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "support/ProductWindow.h"
#include "support/QmlScene.h"
#include "support/QuickItems.h"
#include "support/TestServices.h"
#include "ui/kit/TintedIconProvider.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

class DialogPaymentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::await(service<ServiceLumoraBuildConfig>()->initFromFile()));
        ASSERT_TRUE(scene.load(R"(
            import QtQuick
            import QtQuick.Window
            import GuestScreen.Order
            Window {
                width: 800; height: 600; visible: true
                Item { anchors.fill: parent; DialogPayment {} }
            })",
                               QUrl(QStringLiteral("qrc:/order_test/PaymentScene.qml"))));
        window = scene.window();
    }

    // Items are looked up again at each call. The two helpers below use the result without a
    // check, so a name must exist in the scene.
    QQuickItem* item(const char* name) const { return test::findItem(window, QString::fromLatin1(name)); }
    QString text(const char* name) const { return item(name)->property("text").toString(); }
    bool shown(const char* name) const { return item(name)->isVisible(); }

    test::TestServices services{true};
    test::QmlScene scene;
    QQuickWindow* window = nullptr;
};

TEST_F(DialogPaymentTest, AsksToPayThenThanksTheGuestAndShowsTheClientsPoints) {
    // Points need both a closed order and a client: 150 earned points stay hidden while the order
    // is new, and also when it is closed with no client to thank by name.
    const struct {
        const char* order;
        const char* title;
        const char* message;
        bool points;
        bool done;
    } cases[] = {
        {R"({"status": "New", "loyalty": {"orderPointsEarned": 150}})", "ОПЛАТА ЗАКАЗА", "Пожалуйста, оплатите заказ",
         false, false},
        {R"({"status": "Closed", "loyalty": {"orderPointsEarned": 150}})", "ЗАКАЗ ОПЛАЧЕН", "Спасибо за заказ!", false,
         true},
        {R"({"status": "Closed", "client": {"name": "Анна"}, "loyalty": {"orderPointsEarned": 150}})", "ЗАКАЗ ОПЛАЧЕН",
         "Анна, вам начислено", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        Json context = Json::parse(R"({"currentIikoScreen": "PaymentScreen"})");
        context["order"] = Json::parse(c.order);
        test::setContext(context);
        EXPECT_EQ(text("paymentTitle"), QString::fromUtf8(c.title));
        EXPECT_EQ(text("paymentMessage"), QString::fromUtf8(c.message));
        EXPECT_EQ(shown("paymentPoints"), c.points);
        EXPECT_EQ(shown("paymentDone"), c.done);
        // The progress indicator is the reverse of the done mark: it turns while payment is
        // awaited and goes once the order is closed.
        EXPECT_EQ(shown("progressIndicator"), !c.done);
    }
    // These read what the last case left on screen, so the case with a client and 150 points has
    // to stay last.
    EXPECT_EQ(text("paymentPointsValue"), "+150");
    EXPECT_EQ(text("paymentPointsWord"), " баллов");

    // The card stays inside the layer.
    QQuickItem* card = item("paymentCard");
    EXPECT_LE(card->width(), window->width());
    EXPECT_LE(card->height(), window->height());
}

TEST_F(DialogPaymentTest, WithoutAContextItAsksToPay) {
    EXPECT_EQ(text("paymentTitle"), "ОПЛАТА ЗАКАЗА");
    EXPECT_TRUE(shown("progressIndicator"));
    EXPECT_FALSE(shown("paymentDone"));
}

// In the product's window, on every payment card at the sizes of real screens: the card takes its width
// from its texts at their natural width, never from their wrapped layout, so nothing is reported.
TEST(DialogPaymentInTheWindow, EveryCardLaysOutWithoutAWarning) {
    test::TestServices services{true};
    test::ProductWindow root;
    ASSERT_TRUE(root.openHome());
    QList<QQmlError> warnings;
    // Connected after the home screen has opened, so the list holds what is reported from here on,
    // while the cards are laid out.
    QObject::connect(&root.engine(), &QQmlEngine::warnings, [&](const QList<QQmlError>& more) { warnings += more; });
    // Four sizes by four orders make sixteen layouts, from a wide landscape screen down to one 300
    // wide. The same window is resized throughout, so a card also has to cope with the size and
    // texts it had before.
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768), QSize(390, 844), QSize(300, 600)}) {
        root.window()->resize(size);
        for (const char* order :
             {R"({"status": "New"})", R"({"status": "Closed"})",
              R"({"status": "Closed", "client": {"name": "Анна"}, "loyalty": {"orderPointsEarned": 150}})",
              R"({"status": "Closed", "client": {"name": "Анна Мария Лукреция Августина Фердинанда"},
                  "loyalty": {"orderPointsEarned": 1500000}})"}) {
            Json context = Json::parse(R"({"orderOpened": true, "currentIikoScreen": "OrderPayScreen"})");
            context["order"] = Json::parse(order);
            test::setContext(context);
            QCoreApplication::processEvents(); // the card lays itself out as the context arrives
            QQuickItem* card = root.item("paymentCard");
            // Checked before the width, because a card that is absent or hidden would make the
            // comparison meaningless.
            ASSERT_TRUE(card && card->isVisible()) << order;
            EXPECT_LE(card->width(), root.window()->width()) << order;
        }
    }
    // Reported after all the layouts, one failure for each warning, so a single run shows the
    // whole list.
    for (const QQmlError& warning : warnings) ADD_FAILURE() << warning.toString().toStdString();
}

} // namespace
} // namespace gs
