/*
 * Drives the image provider with pictures from local files and from a hand-answered loopback
 * server, then checks the decoded image, the error text, the log line and the download counts. In
 * the fixture, ask starts a request and outcome waits for its finish signal; request joins the
 * two. Traffic runs in real time while qWaitFor turns the event loop, but the download limits
 * follow the test services' clock, which moves by advance. The server's requests are addressed by
 * order of arrival, so a test waits for a request to arrive before it answers it.
 */
#include "ui/pictures/NetworkImageProvider.h"

#include "support/PictureBomb.h"
#include "support/TestServices.h"
#include "ui/pictures/HandAnsweredServer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace gs {
namespace {

using std::chrono::seconds;

// The buffer is not opened here because the image writer opens a closed device itself.
QByteArray png(QSize size, QColor colour = Qt::red) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A request to the provider, watched from the start.
struct Asked {
    std::unique_ptr<QQuickImageResponse> response;
    // Declared after the response, so the spy is destroyed before the object it watches.
    std::unique_ptr<QSignalSpy> finished;
};

class NetworkImageProviderTest : public ::testing::Test {
protected:
    // The default size is invalid and stands for a request that names no size.
    Asked ask(const QUrl& url, QSize size = QSize()) {
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(url.toString(), size));
        auto finished = std::make_unique<QSignalSpy>(response.get(), &QQuickImageResponse::finished);
        return {std::move(response), std::move(finished)};
    }
    // The picture the provider answers, or its error.
    static std::pair<QImage, QString> outcome(const Asked& asked) {
        // The spy's wait only notices a signal that comes after the call, so one already recorded
        // must be looked for first, or a finished request would cost the full five seconds and
        // fail.
        EXPECT_TRUE(!asked.finished->isEmpty() || asked.finished->wait(5000));
        // The caller owns the factory. A failed request may give null, which becomes a null image
        // here.
        std::unique_ptr<QQuickTextureFactory> texture(asked.response->textureFactory());
        return {texture ? texture->image() : QImage(), asked.response->errorString()};
    }
    std::pair<QImage, QString> request(const QUrl& url, QSize size = QSize()) { return outcome(ask(url, size)); }
    // The file is closed when the function returns, so its bytes are written out before the caller
    // asks for the URL.
    QUrl file(const QString& name, const QByteArray& bytes) {
        QFile out(dir.filePath(name));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return QUrl::fromLocalFile(out.fileName());
    }
    // The failure line of a picture, once the provider's thread has written it.
    bool loggedFailure(const QString& url, const QString& reason) {
        // Address and reason must stand on the same line, so another picture's failure cannot
        // satisfy the check.
        return QTest::qWaitFor([&] {
            for (const QString& line : services.log().lines)
                if (line.contains("Picture not loaded " + url) && line.contains(reason)) return true;
            return false;
        });
    }

    // Declared first, so the services exist before the provider is built and are still there while
    // it is destroyed.
    test::TestServices services;
    QTemporaryDir dir;
    // The deadline test counts on these two limits: 30 s for a whole download and 10 s of silence.
    // The cache has its own folder, apart from the source files that file() writes.
    NetworkImageProvider provider{dir.filePath("cache"), {}, {.total = seconds(30), .idle = seconds(10)}};
    test::HandAnsweredServer server;
};

TEST_F(NetworkImageProviderTest, AShownPictureIsServedFromTheDiskCacheWhenItsSourceIsGone) {
    const QUrl url = file("dish.png", png(QSize(12, 8)));

    auto [first, error] = request(url);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(first.size(), QSize(12, 8));
    // With the source gone, the second answer can only come from what the first request left
    // behind.
    QFile::remove(url.toLocalFile());
    auto [second, again] = request(url);
    EXPECT_TRUE(again.isEmpty()) << again.toStdString();
    // PNG is lossless, so the stored picture must give back exactly the red it was filled with.
    EXPECT_EQ(second.pixelColor(3, 3), QColor(Qt::red));
}

TEST_F(NetworkImageProviderTest, MissingAndBrokenPicturesAreErrorsAndNothingIsCached) {
    // A valid PNG signature with no chunks behind it. The length of 20 is 8 signature bytes, 11 of
    // text and the closing zero.
    const QUrl broken = file("broken.png", QByteArray("\x89PNG\r\n\x1a\n not really", 20));
    // A real picture that would decode, but whose answer runs past the size limit.
    const QUrl huge = file("huge.png", png(QSize(4, 4)) + QByteArray(NetworkImageProvider::kMaxBytes, '\0'));
    // Four ways to fail: bytes that do not decode, an answer that is too long, a file that does
    // not exist and an address without a scheme. Each must give an error and a log line with that
    // same error.
    for (const QUrl& url :
         {broken, huge, QUrl::fromLocalFile(dir.filePath("missing.png")), QUrl("relative/path.png")}) {
        auto [image, error] = request(url);
        EXPECT_TRUE(image.isNull()) << url.toString().toStdString();
        EXPECT_FALSE(error.isEmpty()) << url.toString().toStdString();
        EXPECT_TRUE(loggedFailure(url.toString(), error)) << url.toString().toStdString();
    }
    // The cache folder may not have been created at all, which counts as empty too.
    EXPECT_FALSE(QDir(dir.filePath("cache")).exists() && !QDir(dir.filePath("cache")).isEmpty());
}

TEST_F(NetworkImageProviderTest, APictureOfMorePixelsThanTheLimitIsRefusedFromItsHeaderUndecoded) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The last two arguments are the PNG colour type and bit depth. The one-bit case would take
    // about 112 MB unpacked against 3.6 GB for RGBA, yet both are refused, so pixels count and not
    // bytes. In the last case 10000 x 5001 is 50,010,000 pixels, one row more than 50 million.
    const Case cases[] = {
        {"30000 x 30000 RGBA", test::pngBombHeader({30000, 30000}, 6, 8)},
        {"30000 x 30000 one-bit", test::pngBombHeader({30000, 30000}, 0, 1)},
        {"one row past the limit", test::pngBombHeader({10000, 5001}, 6, 8)},
    };
    for (const Case& c : cases) {
        const QUrl url = file(QString::fromLatin1(c.name) + ".png", c.bytes);
        auto [image, error] = request(url);
        EXPECT_TRUE(image.isNull()) << c.name;
        // A failed decode would leave a null image as well; the wording shows that the size was
        // the reason.
        EXPECT_TRUE(error.contains("is too large")) << c.name << ": " << error.toStdString();
        EXPECT_TRUE(loggedFailure(url.toString(), error)) << c.name;
    }
}

// A server that dribbles its answer is given up at the whole download's limit, one that falls silent at
// the limit of silence; either way the picture fails with its line in the log.
TEST_F(NetworkImageProviderTest, ASlowOrStalledServerIsGivenUpAtItsDeadline) {
    struct Case {
        const char* name;
        bool dribbles; // a byte every second
        seconds givenUpAfter;
        const char* reason;
    };
    // Each dribbled byte ends the silence after one second, so the 10 s limit is not reached and
    // the 30 s one ends the download. With nothing after the head, the 10 s of silence run out
    // first.
    const Case cases[] = {
        {"one byte a second", true, seconds(30), "Not complete after 30 s"},
        {"silent after the head", false, seconds(10), "Nothing received for 10 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server keeps its requests from case to case, so the count so far is the index the
        // next one will get.
        const int index = static_cast<int>(server.requests().size());
        const QString url = server.url(QStringLiteral("slow%1.png").arg(index));
        const Asked asked = ask(QUrl(url));
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() > size_t(index); }));
        // The promised length is far beyond the 60 bytes the loop could send, so the download
        // cannot complete.
        server.sendHead(index, 100000);
        const Milliseconds start = services.scheduler().elapsed();
        // The bound of 60 ends the loop even if the provider does not give up.
        for (int second = 0; second < 60 && asked.finished->isEmpty(); ++second) {
            if (c.dribbles) {
                // The count is taken before sending and awaited before the clock moves; otherwise
                // time could pass with the byte still on its way, and the provider would see a
                // longer silence than the case means.
                const qint64 before = provider.downloads().bytesReceived();
                server.send(index, "x");
                // The byte reaches the download within its second.
                ASSERT_TRUE(QTest::qWaitFor([&] { return provider.downloads().bytesReceived() > before; }));
            }
            services.advance(seconds(1));
        }
        // The loop stops after the first second that brings the finish signal, so the elapsed time
        // is the deadline to the second.
        EXPECT_EQ(services.scheduler().elapsed() - start, c.givenUpAfter);
        auto [image, error] = outcome(asked);
        EXPECT_TRUE(image.isNull());
        EXPECT_EQ(error.toStdString(), c.reason);
        EXPECT_TRUE(loggedFailure(url, c.reason));
    }
}

TEST_F(NetworkImageProviderTest, AtMostFourDownloadsRunAndTheRestWaitTheirTurn) {
    std::vector<Asked> responses;
    for (int i = 0; i < 10; ++i) responses.push_back(ask(QUrl(server.url(QStringLiteral("dish%1.png").arg(i)))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 4; }));
    EXPECT_EQ(provider.downloads().running(), 4);
    // Ten were asked and four are running, which leaves six in the queue.
    EXPECT_EQ(provider.downloads().waiting(), 6);

    // Each answer lets one waiting download in.
    for (size_t answered = 0; answered < 10; ++answered) {
        // Before answer 0 four requests must have come, before answer 3 seven, and from answer 6
        // on all ten, as no more are left to let in.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() >= std::min<size_t>(answered + 4, 10); }));
        server.answer(static_cast<int>(answered), png(QSize(8, 8)));
    }
    for (const Asked& asked : responses) EXPECT_EQ(outcome(asked).second.toStdString(), "");
    // The server records the peak as requests arrive, so a brief fifth download would show here
    // even if no check above happened to catch it.
    EXPECT_EQ(server.mostAwaitingAtOnce(), 4);
    EXPECT_EQ(provider.downloads().running(), 0);
}

TEST_F(NetworkImageProviderTest, APictureIsDecodedAtTheSizeItIsShownAndNeverHuge) {
    struct Case {
        QSize natural;
        QSize shown;
        QSize decoded;
    };
    // Pictures keep their proportions. For 1024 x 768 the larger ratio, 1024/5700, is taken, so
    // the square covers both sides. A height of 0 is left open: 2000 * 600 / 3000 gives 400. With
    // no size asked the longer side is held to 4096, and 1000 * 4096 / 6000 rounds to 683.
    const Case cases[] = {
        {{5700, 5700}, {1024, 768}, {1024, 1024}}, // covers the screen, as a cropped page does
        {{3000, 2000}, {600, 0}, {600, 400}},
        {{64, 48}, {640, 480}, {64, 48}}, // a small picture is not enlarged
        {{6000, 1000}, {}, {4096, 683}},  // nothing asked: bounded all the same
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << c.natural.width() << "x" << c.natural.height());
        // The number in the name gives each case its own address, so none is answered from an
        // earlier case's cache entry.
        const Asked asked = ask(QUrl(server.url(QStringLiteral("big%1.png").arg(i))), c.shown);
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() > i; }));
        server.answer(static_cast<int>(i), png(c.natural, Qt::blue));
        auto [image, error] = outcome(asked);
        EXPECT_EQ(error.toStdString(), "");
        EXPECT_EQ(image.size(), c.decoded);
    }
}

// An SVG picture draws only what its own bytes hold: anything reaching outside is refused unfetched.
TEST_F(NetworkImageProviderTest, AnSvgPictureReachingOutsideIsRefusedWithItsLine) {
    // Served by the same server, so fetching it would show up among the requests counted at the
    // end.
    const QString secret = server.url(QStringLiteral("secret.png"));
    // The head goes before the root element, the only place where an XML declaration and a DOCTYPE
    // may stand.
    const auto svg = [](const QString& inner, const QString& head = {}) {
        return (head +
                R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                R"(width="40" height="20" viewBox="0 0 40 20">)" +
                inner + "</svg>")
            .toUtf8();
    };
    struct Case {
        const char* name;
        QByteArray svg;
        const char* reason; // "" when it is drawn
    };
    // Some raw strings use the delimiter x because their text contains a bracket followed by a
    // quote, which would end a plain raw string early. The last case links only to ids within
    // itself and must be drawn.
    const Case cases[] = {
        {"a linked picture", svg(R"(<image href=")" + secret + R"(" width="40" height="20"/>)"), "outside resource"},
        {"an old-style link to a file", svg(R"(<image xlink:href="file:///etc/hostname" width="4" height="2"/>)"),
         "outside resource"},
        {"a fill from elsewhere", svg(R"x(<rect width="40" height="20" style="fill:url()x" + secret + R"x(#p)"/>)x"),
         "outside resource"},
        {"an imported style sheet", svg(R"(<style>@import url(sheet.css);</style>)"), "imports a style sheet"},
        {"an outside entity",
         svg("<text>&e;</text>", R"(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY e SYSTEM "file:///etc/hostname">]>)"),
         "outside entity"},
        {"links within itself",
         svg(R"x(<defs><rect id="r" width="40" height="20" fill="red"/><linearGradient id="g"/></defs>)x"
             R"x(<use href="#r"/><rect width="1" height="1" style="fill:url(#g)"/>)x"),
         ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const QString url = server.url(QStringLiteral("drawing%1.svg").arg(i));
        // Ten times the drawing's own 40 x 20 in the same proportions, so the expected size needs
        // no rounding.
        const Asked asked = ask(QUrl(url), QSize(400, 200));
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() > i; }));
        server.answer(static_cast<int>(i), c.svg, "image/svg+xml");
        auto [image, error] = outcome(asked);
        if (*c.reason == '\0') {
            EXPECT_EQ(error.toStdString(), "");
            EXPECT_EQ(image.size(), QSize(400, 200)); // drawn at the shown size, not its own
            continue;
        }
        EXPECT_TRUE(image.isNull());
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
        EXPECT_TRUE(loggedFailure(url, c.reason));
    }
    // One request for each drawing; a fetch of the linked picture would make the count larger.
    EXPECT_EQ(server.requests().size(), std::size(cases)); // nothing was fetched for them
}

} // namespace
} // namespace gs
