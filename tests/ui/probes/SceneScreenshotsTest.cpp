/*
 * Runs the screenshot maker on a real QML window and checks the PNG files and log lines it leaves.
 * Sending a context sets off a shot, and the scene's one picture is held back until deliverAll, so
 * each test decides whether a shot finds it hidden, waits for it or gives up on it. Frames are
 * drawn in real time, but the wait for pictures follows the test services' clock, moved by
 * advance.
 */
#include "ui/probes/SceneScreenshots.h"

#include "app/services/ServiceAppContext.h"
#include "support/QmlScene.h"
#include "support/TestServices.h"
#include "support/json/Json.h"

#include <QDir>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

// A picture that arrives only when the test says so: red, so a shot shows whether it had come.
class HeldPicture : public QQuickImageResponse {
public:
    // The image is set before the signal, because the engine asks for the texture once it hears
    // finished.
    void deliver() {
        m_image = QImage(8, 8, QImage::Format_ARGB32);
        m_image.fill(Qt::red);
        Q_EMIT finished();
    }
    QQuickTextureFactory* textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

private:
    QImage m_image;
};

// Asked for on the loader's thread; delivered from the test's.
class HeldPictures : public QQuickAsyncImageProvider {
public:
    QQuickImageResponse* requestImageResponse(const QString&, const QSize&) override {
        const QMutexLocker lock(&m_mutex);
        // The engine owns and deletes the response it is given; the list keeps only a bare pointer
        // for delivery.
        m_held.push_back(new HeldPicture);
        return m_held.back();
    }
    void deliverAll() {
        const QMutexLocker lock(&m_mutex);
        // The exchange empties the list, so a later call does not touch responses the engine may
        // have deleted since.
        for (HeldPicture* picture : std::exchange(m_held, {})) picture->deliver();
    }

private:
    QMutex m_mutex;
    std::vector<HeldPicture*> m_held;
};

// A blue panel, and a dish picture that shows only once it has loaded, as the product's pictures do.
constexpr const char* kScene = R"(
    import QtQuick
    import QtQuick.Window
    Window {
        width: 320; height: 200; visible: true; color: "white"
        Rectangle { width: 100; height: 100; color: "blue" }
        Item {
            objectName: "dish"
            visible: false
            Image {
                x: 150; width: 100; height: 100
                source: "image://held/dish"; cache: false
                visible: status === Image.Ready
            }
        }
    })";

// The first point lies inside the blue panel, the second inside the dish picture, which spans 150
// to 250 across. White there means that the picture was not drawn.
const QPoint kPanel(50, 50);
const QPoint kDish(200, 50);

const char* const kGuestContext = R"({"orderOpened": true})";
const char* const kPaymentContext = R"({"orderOpened": true, "currentIikoScreen": "OrderPayScreen"})";

class SceneScreenshotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pictures = new HeldPictures;
        // Must come before the scene is loaded, since the Image asks for its source while loading,
        // even inside a hidden item.
        scene.engine().addImageProvider(QStringLiteral("held"), pictures);
        ASSERT_TRUE(scene.load(kScene, QUrl(QStringLiteral("qrc:/shell_test/ShotScene.qml"))));
        window = scene.window();
        new SceneScreenshots(window, folder.filePath(QStringLiteral("shots")));
        // Queued after the screenshots' own handling of the same frame.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [this] { ++frames; }, Qt::QueuedConnection);
    }

    void showDish() { window->findChild<QQuickItem*>(QStringLiteral("dish"))->setVisible(true); }
    void sendContext(const char* json) {
        service<ServiceAppContext>()->setContext(AppContext::fromJson(parseJson(json)));
    }
    // The frame that holds the new context has been drawn, and the screenshots have seen it.
    bool drawn() {
        // Counting from now leaves out frames drawn before the context was sent.
        const int before = frames;
        return QTest::qWaitFor([&] { return frames > before; });
    }
    QStringList shots() const {
        // The directory lists by name, so the leading numbers put the shots in order. A folder not
        // yet made gives an empty list.
        return QDir(folder.filePath(QStringLiteral("shots"))).entryList({QStringLiteral("*.png")}, QDir::Files);
    }
    bool shotsBecome(const QStringList& expected) const {
        return QTest::qWaitFor([&] { return shots() == expected; });
    }
    QImage shot(const QString& name) const { return QImage(folder.filePath(QStringLiteral("shots/") + name)); }

    // Members are destroyed in reverse, so the scene and its window go before the folder and the
    // services.
    test::TestServices services{true};
    QTemporaryDir folder;
    HeldPictures* pictures = nullptr; // owned by the engine
    test::QmlScene scene;
    QQuickWindow* window = nullptr;
    int frames = 0;
};

TEST_F(SceneScreenshotsTest, EachNewContextIsShotOnceDrawnNumberedAndNamedAfterItsScene) {
    // The picture loads in a hidden part of the window, which no shot waits for.
    sendContext(kGuestContext);
    ASSERT_TRUE(shotsBecome({QStringLiteral("01-guest.png")}));
    sendContext(kPaymentContext);
    ASSERT_TRUE(shotsBecome({QStringLiteral("01-guest.png"), QStringLiteral("02-payment.png")}));

    const QImage image = shot(QStringLiteral("02-payment.png"));
    // The image is in device pixels, so the window's size is scaled by its pixel ratio.
    EXPECT_EQ(image.size(), window->size() * window->devicePixelRatio());
    EXPECT_EQ(image.pixelColor(kPanel), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(kDish), QColor(Qt::white));
}

TEST_F(SceneScreenshotsTest, AShotWaitsForThePicturesOnTheSceneAndShowsThem) {
    showDish();
    sendContext(kGuestContext);
    ASSERT_TRUE(drawn());
    // A frame with the context has been drawn, so only the held picture is keeping the shot back.
    EXPECT_TRUE(shots().isEmpty());

    pictures->deliverAll();
    ASSERT_TRUE(shotsBecome({QStringLiteral("01-guest.png")}));
    EXPECT_EQ(shot(QStringLiteral("01-guest.png")).pixelColor(kDish), QColor(Qt::red));
}

TEST_F(SceneScreenshotsTest, APictureThatNeverComesIsNamedAndTheSceneShotAsItIsOnceTheWaitHasPassed) {
    showDish();
    sendContext(kGuestContext);
    ASSERT_TRUE(drawn());
    // One millisecond short of the limit, so the next step pins the exact moment at which the wait
    // ends.
    services.advance(SceneScreenshots::kPictureWait - Milliseconds(1));
    EXPECT_TRUE(shots().isEmpty());

    services.advance(Milliseconds(1));
    // Read without waiting: the file must be there by the time advance returns.
    EXPECT_EQ(shots(), QStringList{QStringLiteral("01-guest.png")});
    EXPECT_EQ(shot(QStringLiteral("01-guest.png")).pixelColor(kDish), QColor(Qt::white));
    EXPECT_TRUE(services.log().contains("pictures still loading: image://held/dish"));
}

TEST_F(SceneScreenshotsTest, ANewerContextBeforeTheShotTakesTheSceneAndTheSkippedOneIsLogged) {
    showDish();
    sendContext(kGuestContext);
    ASSERT_TRUE(drawn());
    sendContext(kPaymentContext);
    // Checked at once, so the skip is logged when the newer context arrives and not when its shot
    // is taken.
    EXPECT_TRUE(services.log().contains("Screenshot skipped: a new context came while the scene \"guest\""));

    pictures->deliverAll();
    // The skipped scene uses up no number, so the payment scene is 01.
    ASSERT_TRUE(shotsBecome({QStringLiteral("01-payment.png")}));
    // The skipped scene's wait is over too.
    services.advance(SceneScreenshots::kPictureWait);
    // Had the first scene's wait still been running, it would have added a second file by now.
    EXPECT_EQ(shots(), QStringList{QStringLiteral("01-payment.png")});
}

} // namespace
} // namespace gs
