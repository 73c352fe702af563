#include "ui/technician/ToolsFigma.h"

#include "support/TestServices.h"
#include "support/events/ToolsEventBus.h"
#include "terminal-sim/fakes/FakeServer.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace gs {
namespace {

constexpr const char* kToken = "figd_0123456789abcdefghijklmnopqrstuvwxyzABCD";

// The image-export API and the host of its pictures, on loopback.
class FigmaStandIn final : public sim::FakeServer {
public:
    // The explicit length covers 8 signature bytes and 12 letters. The member is public so that a
    // test can swap in another body.
    QByteArray picture = QByteArray("\x89PNG\r\n\x1a\nfake picture", 20);

protected:
    sim::FakeResponse answer(const sim::FakeRequest& request) override {
        // Matched before the token check, because the picture request arrives without the token
        // header and would otherwise get the 403.
        if (request.path == "/frame.png") return sim::FakeResponse::text(200, picture);
        if (!request.path.startsWith("/v1/images/") || request.header("X-Figma-Token") != kToken)
            return sim::FakeResponse::text(403, "{}");
        const QUrlQuery query(QString::fromUtf8(request.query));
        sim::Json images = sim::Json::object();
        // The entry is keyed by the id exactly as it was asked for, and its URL leads back to this
        // server, so requests() records both halves of a load.
        images[query.queryItemValue("ids").toStdString()] = (baseUrl() + "/frame.png").toStdString();
        return sim::FakeResponse::json(200, sim::Json{{"images", images}});
    }
};

class ToolsFigmaTest : public ::testing::Test {
protected:
    // Folds both outcomes into one string for a single comparison. Latin-1 maps each byte to one
    // character, so binary picture bytes such as 0x89 survive the conversion.
    QString load(ToolsFigma& figma, const QString& link) {
        try {
            return QString::fromLatin1(test::await(figma.loadFromUrl(link)));
        } catch (const std::runtime_error& e) {
            return QString::fromUtf8(e.what());
        }
    }
    QString link(const char* tail) const { return server.baseUrl() + QString::fromLatin1(tail); }

    test::TestServices services;
    FigmaStandIn server;
    // Must stay declared after server, since members are initialised in order and this one reads
    // the server's base URL.
    ToolsFigma figma{QString::fromLatin1(kToken), server.baseUrl()};
};

TEST_F(ToolsFigmaTest, AFrameLinkFetchesItsPictureAndTheNodeIdTakesColons) {
    EXPECT_EQ(load(figma, link("/file/KEY42/Screens?node-id=12-34")), QString::fromLatin1(server.picture));
    const auto& api = server.requests().front();
    EXPECT_EQ(api.path, "/v1/images/KEY42");
    const QUrlQuery query(QString::fromUtf8(api.query));
    EXPECT_EQ(query.queryItemValue("ids"), "12:34");
    EXPECT_EQ(query.queryItemValue("format"), "png");
    // The token goes to the API only, never to where the picture is served from.
    EXPECT_TRUE(server.requests().back().header("X-Figma-Token").isEmpty());
}

TEST_F(ToolsFigmaTest, EveryFailureEndsInItsOwnText) {
    const struct {
        const char* case_;
        std::function<void(FigmaStandIn&)> script;
        QString link;
        const char* token;
        const char* error;
    } cases[] = {
        {"no token",
         {},
         "https://figma.test/file/K/N?node-id=1-2",
         "",
         "figmaToken is Empty. Please call ToolsFigma.init with figmaToken."},
        {"not a link", {}, "not a link", kToken, "Error: not extracted"},
        {"one path segment", {}, "https://figma.test/file?node-id=1-2", kToken, "Error: not extracted"},
        {"no node id", {}, "https://figma.test/file/K/N", kToken, "Error: not extracted"},
        {"the API refuses",
         [](FigmaStandIn& s) { s.script(sim::FakeResponse::text(403, "{\"err\": \"Invalid token\"}")); },
         "https://figma.test/file/K/N?node-id=1-2", kToken, "Error: UNKNOWN"},
        {"no picture for the node",
         [](FigmaStandIn& s) {
             // The call succeeds with 200 but the map has no entry for node 1:2, which is reported
             // differently from a refused call.
             s.script(sim::FakeResponse::json(200, sim::Json{{"images", sim::Json::object()}}));
         },
         "https://figma.test/file/K/N?node-id=1-2", kToken, "Error: imageUrl == null"},
        {"an answer that is not JSON",
         [](FigmaStandIn& s) { s.script(sim::FakeResponse::text(200, QByteArray(100000, '['))); },
         "https://figma.test/file/K/N?node-id=1-2", kToken, "Error: imageUrl == null"},
    };
    for (const auto& c : cases) {
        // A new server and client for each case keep an unused scripted answer or earlier state
        // from reaching the next one.
        FigmaStandIn stand;
        if (c.script) c.script(stand);
        ToolsFigma tools(QString::fromLatin1(c.token), stand.baseUrl());
        EXPECT_EQ(load(tools, c.link), QString::fromUtf8(c.error)) << c.case_;
    }
}

TEST_F(ToolsFigmaTest, APictureHostAnsweringAnErrorGivesItsBodyAndAHugePictureIsRefused) {
    server.script(
        sim::FakeResponse::json(200, sim::Json{{"images", {{"1:2", (server.baseUrl() + "/gone").toStdString()}}}}));
    // Second in the queue, so it answers the picture request. The byte 0xFF is not valid UTF-8 and
    // shows up in the error as U+FFFD.
    server.script(sim::FakeResponse::text(404, "gone \xff"));
    EXPECT_EQ(load(figma, link("/file/K/N?node-id=1-2")), QStringLiteral("Error: gone \uFFFD"));

    // Both scripted answers are used up by now, so the default ones serve this body, one byte over
    // the limit.
    server.picture = QByteArray(ToolsFigma::kMaxPictureBytes + 1, 'x');
    EXPECT_EQ(load(figma, link("/file/K/N?node-id=1-2")), "Error: picture too large");
}

TEST_F(ToolsFigmaTest, SettingALinkStoresItLoadsAndAnnouncesEachStep) {
    int updates = 0;
    auto subscription = service<ToolsEventBus>()->subscribe<EventFigmaUpdate>([&](const auto&) { ++updates; });
    const auto image = test::await(figma.setFigmaUrl(link("/file/K/N?node-id=1-2")));
    ASSERT_TRUE(image);
    EXPECT_EQ(figma.getFigmaUrl(), link("/file/K/N?node-id=1-2"));
    EXPECT_EQ(figma.image(), image);
    EXPECT_FALSE(figma.isLoading());
    EXPECT_EQ(updates, 2); // loading, then loaded

    // A failed load yields a null image instead of throwing. It keeps its message in error() and
    // drops the picture loaded before.
    EXPECT_FALSE(test::await(figma.setFigmaUrl("broken")));
    EXPECT_EQ(figma.error(), "Error: not extracted");
    EXPECT_FALSE(figma.image());
    service<ToolsEventBus>()->unsubscribe(subscription);
}

// The link typed letter by letter, the overlay reading its switch after every step as its bindings do:
// the log keeps one line per letter, and a failure repeated letter after letter once.
TEST_F(ToolsFigmaTest, TypingALinkLogsOneLinePerLetterAndARepeatedFailureOnce) {
    const QString typed = link("/file/K/N?node-id=1-2");
    // Remembers where the log stood, so that lines written earlier are left out of the counts.
    const qsizetype before = services.log().lines.size();
    for (qsizetype length = 1; length <= typed.size(); ++length) {
        test::await(figma.setFigmaUrl(typed.left(length)));
        for (int binding = 0; binding < 13; ++binding) figma.isFigmaEnabled();
    }
    const QStringList written = services.log().lines.mid(before);
    EXPECT_EQ(written.filter("figmaEnabledKey").size(), 0);
    EXPECT_EQ(written.filter("putString[ToolsFigma.figmaUrlKey]").size(), typed.size());
    // The prefixes fail in a few ways, each logged where it first shows.
    const QStringList failures = written.filter("[E]");
    EXPECT_LE(failures.size(), 3) << failures.join('\n').toStdString();
    // Bounds the whole log: with 3 failures, a link of 50 letters may write 53 lines at most,
    // leaving no room for other messages.
    EXPECT_LE(written.size(), typed.size() + failures.size());
    EXPECT_TRUE(figma.image()); // the whole link loads
}

} // namespace
} // namespace gs
