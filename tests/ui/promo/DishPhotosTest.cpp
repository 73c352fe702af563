// The dish photos' manager over the image cache's own, against pictures served on loopback.
#include "app/services/ServiceDishImages.h"

#include "support/PictureBomb.h"
#include "support/TestServices.h"
#include "support/events/ToolsEventBus.h"
#include "ui/home/PictureServer.h"
#include "ui/order/OrderTestSupport.h"
#include "ui/pictures/DefaultImageCacheManager.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gs {
namespace {

// The body and the two corners have three different colours, so sampling the wrong corner or the
// body shows up as a wrong colour.
const QColor kBody(200, 200, 200);
const QColor kBottomLeft(10, 120, 30);
const QColor kBottomRight(150, 20, 90);

// A 100 x 80 photo whose bottom corners differ from the rest.
QImage photo() {
    // Rows count from the top, so row 79 is the last of 80 and the two corners are (0, 79) and
    // (99, 79).
    QImage image(100, 80, QImage::Format_ARGB32);
    image.fill(kBody);
    image.setPixelColor(0, 79, kBottomLeft);
    image.setPixelColor(99, 79, kBottomRight);
    return image;
}

class DishPhotosTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cache writes into the fixture's temporary directory, so a picture kept by one test
        // is not found by the next.
        services.registry().registerSingleton<ImageCacheManager>(
            std::make_shared<DefaultImageCacheManager>(cache.filePath("images")));
        pictures.add("soup", photo());
        pictures.addBytes("broken", "not a picture at all");
        // The header claims 30000 x 30000 pixels, which lets the size check be tried without
        // serving a picture that big.
        pictures.addBytes("bomb", test::pngBombHeader({30000, 30000}, 6, 8));
        // The handler captures this fixture, so the subscription is kept in `loaded` and given up
        // in TearDown before `announced` goes away.
        loaded = service<ToolsEventBus>()->subscribe<EventDishImageLoaded>(
            [this](const EventDishImageLoaded& event) { announced << event.imageUrl; });
    }
    void TearDown() override { service<ToolsEventBus>()->unsubscribe(loaded); }

    static void useBackground(const Json& backgroundDish) {
        Json extra = Json::object();
        // A null mode leaves the key out of the design altogether, which is a different input from
        // an empty string.
        if (!backgroundDish.is_null()) extra["background_dish"] = backgroundDish;
        test::useDesign("basic", "light", extra);
    }
    static std::shared_ptr<ServiceDishImages> dishes() { return service<ServiceDishImages>(); }
    QByteArray fetch(const QString& url) { return test::await(dishes()->getImageFile(url)); }

    test::TestServices services{true};
    QTemporaryDir cache;
    test::PictureServer pictures;
    std::shared_ptr<EventBusSubscriber> loaded;
    QStringList announced;
};

TEST_F(DishPhotosTest, ACornerModeTakesThePhotosBottomCornerPixelAndAnnouncesIt) {
    struct Case {
        const char* mode;
        QColor color;
    };
    for (const Case& c : {Case{"color_right", kBottomRight}, Case{"color_left", kBottomLeft}}) {
        SCOPED_TRACE(c.mode);
        useBackground(c.mode);
        // The query makes a new address while the mode is part of it, so the second round can
        // start with no known colour and no cached photo.
        const QString url = pictures.url("soup") + "?" + c.mode; // a photo of its own for each mode
        EXPECT_FALSE(dishes()->getColor(url));
        // Cleared each round, so the comparison below proves exactly one announcement, and for
        // this address.
        announced.clear();
        EXPECT_FALSE(fetch(url).isEmpty());
        EXPECT_EQ(dishes()->getColor(url), c.color);
        EXPECT_EQ(announced, QStringList{url});
    }
    EXPECT_EQ(pictures.requests().back().header("accept"),
              "image/png,image/bmp,image/jpg,image/tiff,image/gif,image/jpeg,image/webp");
    // The queue counts loads in progress, so it must be back at zero once the fetches are done.
    EXPECT_EQ(dishes()->queueLength(), 0);
}

TEST_F(DishPhotosTest, APhotoFromTheCacheIsLoggedAsSuchAndNotDownloadedAgain) {
    useBackground("color_right");
    const QString url = pictures.url("soup");
    fetch(url);
    // The queue length in the line is 1 because the photo being finished still counts itself. The
    // time is exactly zero since the test does not advance the services' clock.
    EXPECT_TRUE(services.log().contains("Конец загрузки изображения. Время[0:00:00.000000] Кеш[false] Очередь[1] url[" +
                                        url + "]"));
    // The second fetch takes the same path through getImageFile but must reach neither the server
    // nor the event bus again.
    fetch(url);
    EXPECT_TRUE(services.log().contains("Кеш[true] Очередь[1] url[" + url + "]"));
    EXPECT_EQ(pictures.requests().size(), 1u);
    EXPECT_EQ(announced.size(), 1); // the colour was known already
}

TEST_F(DishPhotosTest, AnotherBackgroundDishModeForgetsTheColoursUntilThePhotosComeAgain) {
    useBackground("color_left");
    const QString url = pictures.url("soup");
    fetch(url);
    ASSERT_EQ(dishes()->getColor(url), kBottomLeft);

    // The stored colour was sampled from the other corner, so keeping it across the change of mode
    // would paint the wrong background. The next fetch samples again, though the picture itself is
    // still cached.
    useBackground("color_right");
    EXPECT_FALSE(dishes()->getColor(url));
    fetch(url); // from the cache this time
    EXPECT_EQ(dishes()->getColor(url), kBottomRight);
}

TEST_F(DishPhotosTest, OtherModesNeverSampleAPhoto) {
    struct Case {
        Json mode;
        std::optional<QColor> color;
    };
    // A fixed colour is written with its alpha first: #FF336699 is opaque with red 33, green 66
    // and blue 99. A string that is no colour gives none, like an absent, empty or default mode.
    const std::vector<Case> cases{
        {nullptr, std::nullopt},        {"", std::nullopt},
        {"default", std::nullopt},      {"#FF336699", QColor(0x33, 0x66, 0x99)},
        {"not a colour", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.dump());
        useBackground(c.mode);
        announced.clear();
        const QString url = pictures.url("soup");
        fetch(url);
        EXPECT_TRUE(announced.isEmpty());
        EXPECT_EQ(dishes()->getColor(url), c.color);
        // An empty address gives the same answer as a real one, since in these modes the colour
        // depends on the design alone.
        EXPECT_EQ(dishes()->getColor({}), c.color);
    }
}

TEST_F(DishPhotosTest, APhotoThatCannotBeHadIsLoggedAndFailsTheFetch) {
    useBackground("color_right");
    // Three ways to fail: an address with no picture behind it, bytes that are not an image, and a
    // header with too large a size.
    for (const char* name : {"missing", "broken", "bomb"}) {
        SCOPED_TRACE(name);
        const QString url = pictures.url(name);
        EXPECT_ANY_THROW(fetch(url));
        EXPECT_TRUE(services.log().contains("Ошибка при загрузке изображения: " + url));
        EXPECT_FALSE(dishes()->getColor(url));
        // A failed load must leave the queue too, or the logged length would stay too high from
        // then on.
        EXPECT_EQ(dishes()->queueLength(), 0);
    }
    EXPECT_TRUE(services.log().contains("30000 x 30000 pixels is too large")); // refused before decoding
    EXPECT_TRUE(announced.isEmpty());
}

} // namespace
} // namespace gs
