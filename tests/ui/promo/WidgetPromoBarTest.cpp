// The carousel on the home screen, in the product's window, with pictures served on loopback.
#include "app/services/ServiceAppContext.h"
#include "support/ProductWindow.h"
#include "support/QuickItems.h"
#include "support/TestServices.h"
#include "ui/home/PictureServer.h"
#include "ui/order/OrderTestSupport.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

using std::chrono::seconds;

// Runs the real home screen in a window. Pictures load and items appear asynchronously, so tests
// wait for a condition with qWaitFor, while the carousel's own timer moves only through
// services.advance.
class WidgetPromoBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        pictures.add("pizza", Qt::darkRed);
        QImage soup(100, 80, QImage::Format_RGB32);
        soup.fill(Qt::white);
        // Only the bottom right pixel differs from the white body, so the card can take this
        // colour only by sampling that corner.
        soup.setPixelColor(99, 79, QColor(20, 90, 160));
        pictures.add("soup", soup);
        // The pictures are added before the window opens. A failed opening in SetUp keeps the test
        // body from running against a missing screen.
        ASSERT_TRUE(root.openHome());
    }

    QQuickItem* item(const char* name) const { return test::findItem(root.window(), name); }
    bool shown(const char* name) const {
        // An item that is not found counts as not shown, so this can be polled while the screen is
        // still being built.
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }
    std::string promotion(const char* name, const QString& imageUrl, const char* tags = "[]") const {
        // The text is pasted into JSON as it is, so a name or address must not contain quotes or
        // backslashes. `tags` is a ready JSON array, not a single tag.
        return std::string(R"({"name": ")") + name + R"(", "imageUrl": ")" + imageUrl.toStdString() + R"(", "tags": )" +
               tags + "}";
    }
    std::string dish(const char* name, const QString& imageUrl = {}) const {
        return std::string(R"({"name": ")") + name +
               R"(", "price": 350, "weight": 250, "weightType": "г", "imageUrl": ")" + imageUrl.toStdString() + R"("})";
    }
    static void setLoyalty(const std::string& promotions, const std::string& dishes) {
        // Both arguments are the insides of JSON arrays: records joined by commas, or an empty
        // string for none. Setting the context replaces the whole order.
        test::setContext(Json::parse(R"({"orderOpened": true, "order": {"loyalty": {"promotions": [)" + promotions +
                                     R"(], "recommendations": [)" + dishes + "]}}}"));
    }
    double pagerPage() const {
        QQuickItem* pager = item("promoPager");
        // The page is the scroll offset in page widths, so it is fractional during a move and
        // whole once the pager rests. The pager must already exist.
        return pager->property("contentX").toDouble() / pager->width();
    }

    test::TestServices services{true};
    test::PictureServer pictures;
    // Declared last and so destroyed first: the window goes while the services and the picture
    // server it uses are still alive.
    test::ProductWindow root;
};

TEST_F(WidgetPromoBarTest, TheCarouselSitsUnderTheGuestAndMovesOnFromItsFirstPage) {
    // With no loyalty lists set yet there are no pages, and the whole bar stays hidden.
    EXPECT_FALSE(shown("homePromoBar"));
    setLoyalty(promotion("Пицца дня", pictures.url("pizza"), R"(["Хит", "Новинка"])") + ", " +
                   promotion("Второй кофе", ""),
               dish("Суп"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("homePromoBar"); }));
    QQuickItem* box = item("promoBox");
    EXPECT_EQ(box->width(), 500);
    EXPECT_EQ(box->height(), 500);
    // The slot and the box have different coordinate systems, so both are mapped to the scene
    // before one is checked to lie inside the other.
    const QRectF slot = item("promoSlot")->mapRectToScene(item("promoSlot")->boundingRect());
    EXPECT_TRUE(slot.contains(box->mapRectToScene(box->boundingRect())));
    // One page for the single dish and one for each of the two promotions make three, which puts
    // the opening page at 3 x 10 = 30.
    EXPECT_EQ(item("promoIndicator")->property("count").toInt(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagerPage() == 30; })); // the first item, with pages to swipe back to

    // One period of the timer: the pager jumps from page 30 to page 0, the same item, and moves on
    // to page 1. The move takes real time, so its end is awaited.
    services.advance(seconds(6));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagerPage() == 1; }));
    EXPECT_EQ(item("promoIndicator")->property("current").toInt(), 1);
}

TEST_F(WidgetPromoBarTest, APromotionWhosePictureFailsLeavesTheCarouselOnceAndForAll) {
    // No picture was added under this name, so loading it fails, while the other promotion has no
    // address to load from.
    const QString missing = pictures.url("missing");
    setLoyalty(promotion("Пропавшая", missing) + ", " + promotion("Без картинки", ""), "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return service<ServiceAppContext>()->failedImageUrls().contains(missing); }));
    EXPECT_TRUE(services.log().contains("errorWidget " + missing));
    // The loader fetching ahead says so too, once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return services.log().contains("Failed show " + missing); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("promoIndicator")->property("count").toInt() == 1; }));
    // The promotion without a picture shows the stand-in and is never counted as failed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("promoStub"); }));
    // The list must hold this one address exactly; the empty address of the other promotion must
    // not have been added.
    EXPECT_EQ(service<ServiceAppContext>()->failedImageUrls(), QStringList{missing});
    // Counts the lines, since the earlier wait proves only that there is at least one and a
    // repeated attempt would add another.
    EXPECT_EQ(services.log().lines.filter("Failed show " + missing).size(), 1);
}

TEST_F(WidgetPromoBarTest, ADishCardContinuesItsPhotosBackgroundInTheColourRightMode) {
    // The mode is set before the dishes arrive, so the photo is sampled under it when it loads.
    test::useDesign("basic", "light", Json{{"background_dish", "color_right"}});
    setLoyalty("", dish("Суп", pictures.url("soup")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("recommendationBackground"); }));
    // The card can be visible before its photo has been fetched and sampled, so the colour is
    // awaited and not checked at once.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return item("recommendationBackground")->property("color").value<QColor>() == QColor(20, 90, 160); }));
    EXPECT_TRUE(shown("recommendationPhoto"));
    EXPECT_FALSE(shown("recommendationPlaceholder"));
}

TEST_F(WidgetPromoBarTest, ADishWhosePhotoFailsShowsTheStandInOnTheDefaultBackground) {
    test::useDesign("basic", "light", Json{{"background_dish", "color_right"}});
    setLoyalty("", dish("Суп", pictures.url("missing")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("recommendationPlaceholder"); }));
    // No photo means no pixel to sample, so the card keeps the light basic design's own background
    // even in a corner mode.
    EXPECT_EQ(item("recommendationBackground")->property("color").value<QColor>(), QColor(0xFE, 0xFE, 0xFE));
}

TEST_F(WidgetPromoBarTest, ADishAloneOnItsPageShowsItsWholeNameOnTwoLines) {
    for (const char* design : {"basic", "classic"}) {
        test::useDesign(design, "dark");
        // The context is set again after the design has changed, so the second round checks the
        // card under the classic design. A single dish gets the large card of its own page.
        setLoyalty("", dish("Суп тыквенный с гренками"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown("recommendationName"); }));
        // The name's lower edge is compared below with the top of the row that holds the weight,
        // hence the step up to the weight's parent.
        QQuickItem* name = item("recommendationName");
        EXPECT_EQ(name->property("lineCount").toInt(), 2) << design;
        EXPECT_FALSE(name->property("truncated").toBool()) << design;
        // Clear of the weight and price below it.
        EXPECT_LE(name->y() + name->height(), item("recommendationWeight")->parentItem()->y()) << design;
    }
}

TEST_F(WidgetPromoBarTest, APictureAddressOfAnUnknownKindIsAWarningLineNotAnUnhandledError) {
    setLoyalty(promotion("Акция", "picture://promo"), dish("Суп", "picture://soup"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("recommendationPlaceholder"); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return services.log().contains("QML Image: "); }));
    // Checked after the warning has been seen, when a wrongly reported error would have had its
    // chance to be logged.
    EXPECT_FALSE(services.log().contains("Unhandled error"));
}

} // namespace
} // namespace gs
