/*
 * Covers how the build config is loaded, from the packaged file and from the config service, and
 * two helpers beside it: the base URL's localization and the joining of links. Loading from the
 * file parses the text, stores the config and then rebuilds the design, and the tests make it fail
 * at different stages to see what is left behind. Fetching from the server only returns a config
 * and stores nothing. Some tests also read the log, both for expected lines and for secrets that
 * must be absent.
 */
#include "support/BrandingTestSupport.h"

#include "branding/services/ServiceLumoraBaseUrl.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "branding/services/ServiceLumoraDesign.h"
#include "branding/services/UninitializedValueError.h"
#include "branding/tools/GlobalLink.h"
#include "support/TestServices.h"
#include "support/backend/ConfigServer.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// The services are declared before the assets because the assets are built from their registry;
// destruction in reverse order then removes the assets first.
class BuildConfigServiceTest : public ::testing::Test {
protected:
    test::TestServices services{true};
    test::FixtureAssets assets{services.registry()};

    std::shared_ptr<ServiceLumoraBuildConfig> buildConfig() { return service<ServiceLumoraBuildConfig>(); }
};

TEST_F(BuildConfigServiceTest, ReadsThePackagedFileAndRebuildsTheDesign) {
    assets.write(QStringLiteral("assets/build_config.json"),
                 R"({"general_config": {"config": {"preset": "modern", "click_house_password": "ch-secret"}},
                     "texts_model": {"orderTitle": "Счёт"}})");
    // Before init there is no config to return, not even a default one, so reading it throws.
    EXPECT_THROW(buildConfig()->getBuildConfig(), UninitializedValueError);
    test::await(buildConfig()->init());
    EXPECT_EQ(buildConfig()->getBuildConfig().getTranslate(QStringLiteral("orderTitle")), QStringLiteral("Счёт"));
    EXPECT_TRUE(service<ServiceLumoraDesign>()->designConfig().isModern());
    EXPECT_FALSE(buildConfig()->isDevMode());
    for (const char* line : {"[ServiceLumoraBuildConfig.init] вызван", "[ServiceLumoraBuildConfig.init] релизный режим",
                             "[ServiceLumoraBuildConfig.initFromFile] вызван",
                             "[ServiceLumoraBuildConfig.initFromFile] текст файла[{\"general_config\"",
                             "[ServiceLumoraBuildConfig.initFromFile] завершен"})
        EXPECT_TRUE(services.log().contains(QString::fromUtf8(line))) << line;
    // The file's text is logged, as checked above, so the password's value has to be taken out
    // before the text gets there.
    EXPECT_FALSE(services.log().contains(QStringLiteral("ch-secret")));
}

TEST_F(BuildConfigServiceTest, APackagedFileThatFailsIsLoggedWithTheMemberAndLeavesNoConfig) {
    // Each case fails for its own reason: no file, a wrong top-level type, broken syntax, nesting
    // that is too deep, and a style with no font_family, which must be named by its full path. The
    // 100000 open brackets must be reported at the limit of 64 levels.
    const struct {
        std::optional<std::string> text; // none: no file
        const char* inError;
    } cases[] = {
        {std::nullopt, "assets/build_config.json"},
        {"[1, 2]", "build config must be an object"},
        {"{not json", "invalid JSON"},
        {"[{\"a\": " + std::string(100000, '[') + "]}]", "invalid JSON: nested deeper than 64 levels"},
        {R"({"general_config": {"config": {"design_config_basic": {"small": {"size": 3}}}}})",
         "general_config.config.design_config_basic.small.font_family"},
    };
    for (const auto& c : cases) {
        // New services for each case, so that neither a stored config nor a log line from the case
        // before can decide the checks.
        test::TestServices fresh(true);
        test::FixtureAssets files(fresh.registry());
        if (c.text) files.write(QStringLiteral("assets/build_config.json"), QByteArray::fromStdString(*c.text));
        EXPECT_FALSE(test::await(service<ServiceLumoraBuildConfig>()->initFromFile()));
        EXPECT_THROW(service<ServiceLumoraBuildConfig>()->getBuildConfig(), UninitializedValueError);
        const QString failure =
            fresh.log().lines.filter(QStringLiteral("[ServiceLumoraBuildConfig.initFromFile] Ошибка")).join("|");
        EXPECT_TRUE(failure.contains(QString::fromUtf8(c.inError))) << failure.toStdString();
    }
}

// The config is stored before the design is rebuilt. Here the "ru" entry puts a font style where
// general needs a colour, so the rebuild fails: initFromFile gives false, the new config can be
// read, and the design is still the default.
TEST_F(BuildConfigServiceTest, ADesignThatFailsAfterStoringKeepsTheNewBuildConfig) {
    assets.write(
        QStringLiteral("assets/build_config.json"),
        R"({"general_config": {"config": {"design_config_basic": {"languages": {"ru": {"general": {"font_family": "X"}}}}}}})");
    EXPECT_FALSE(test::await(buildConfig()->initFromFile()));
    EXPECT_NO_THROW(buildConfig()->getBuildConfig());
    EXPECT_TRUE(service<ServiceLumoraDesign>()->designConfig() == ServiceLumoraDesign::defaultDesignConfig());
}

TEST_F(BuildConfigServiceTest, DevelopmentValuesStartFromTheInstallationSettings) {
    EXPECT_EQ(buildConfig()->debugUrl(), QStringLiteral("http://127.0.0.1:8700/api/v01/config-app/guest-screen-app/"));
    EXPECT_EQ(buildConfig()->debugSecret(), QString());
}

TEST(LumoraBaseUrl, GivesAnEmptyLocalizationEveryTime) {
    const Localization localization = ServiceLumoraBaseUrl().getLocalization();
    EXPECT_EQ(localization.toJson(), Json::parse(R"({"name": "", "server_url": "", "config": {},
                                                     "associated_domains": [], "brands": []})"));
}

TEST(GlobalLink, JoinsRelativeLinksToTheBase) {
    // A link that starts with http or https, upper case included, is returned without the base,
    // and an empty link stays empty. Where the base ends in a slash and the link starts with one,
    // a single slash is left. The last row shows that three slashes in a row become two, also in
    // an absolute link.
    const struct {
        const char* link;
        const char* base;
        const char* expected;
    } cases[] = {
        {"/images/a.png", "https://host/", "https://host/images/a.png"},
        {"images/a.png", "https://host", "https://hostimages/a.png"},
        {"/images/a.png", "https://host", "https://host/images/a.png"},
        {"HTTP://cdn/a.png", "https://host/", "HTTP://cdn/a.png"},
        {"https://cdn/a.png", "https://host/", "https://cdn/a.png"},
        {"", "https://host/", ""},
        {"//a.png", "https://host/", "https://host//a.png"},
        {"https:///cdn///a.png", "x", "https://cdn//a.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(useGlobalLinkIfNeed(QString::fromLatin1(c.link), QString::fromLatin1(c.base)),
                  QString::fromLatin1(c.expected))
            << c.link << " " << c.base;
}

TEST_F(BuildConfigServiceTest, FetchesFromTheConfigServiceOverHttps) {
    if (const auto why = test::ConfigServer::whyItCannotServe()) GTEST_SKIP() << *why;
    test::ConfigServer server;
    // The rest needs a running server, so the test ends here if it got no port.
    ASSERT_NE(server.port, 0);
    // The address is given as http here and as https in the failure test, so both forms must be
    // accepted.
    const BuildConfig fetched =
        test::await(buildConfig()->fetchFromBackEnd(QStringLiteral("Api-Key k1"), server.url("http")));
    EXPECT_EQ(fetched.generalConfig.title, QStringLiteral("Dev"));
    EXPECT_EQ(server.authorization, QByteArray("Api-Key k1"));
    EXPECT_TRUE(services.log().contains(
        QStringLiteral("[ServiceLumoraBuildConfig.fetchFromBackEnd] ответ[{\"general_config\"")));
    // The key went out in the authorization header but must stay out of the log.
    EXPECT_FALSE(services.log().contains(QStringLiteral("k1")));
    // Fetching applies nothing.
    EXPECT_THROW(buildConfig()->getBuildConfig(), UninitializedValueError);
}

TEST_F(BuildConfigServiceTest, FetchFailsOnStatusShapeAndNetwork) {
    if (const auto why = test::ConfigServer::whyItCannotServe()) GTEST_SKIP() << *why;
    test::ConfigServer server;
    // The status has to go back to Ok before the bodies are tried, or the 403 would fail each
    // fetch before its body mattered.
    server.status = QHttpServerResponse::StatusCode::Forbidden;
    EXPECT_THROW(test::await(buildConfig()->fetchFromBackEnd({}, server.url("https"))), std::runtime_error);
    server.status = QHttpServerResponse::StatusCode::Ok;
    server.body = "[]";
    EXPECT_THROW(test::await(buildConfig()->fetchFromBackEnd({}, server.url("https"))), JsonError);
    server.body = R"({"localizations": {}})";
    EXPECT_THROW(test::await(buildConfig()->fetchFromBackEnd({}, server.url("https"))), JsonError);
    // Nothing is expected to listen on port 1, so the connection itself fails and surfaces as a
    // runtime_error, as the bad status does.
    EXPECT_THROW(test::await(buildConfig()->fetchFromBackEnd({}, QStringLiteral("https://127.0.0.1:1/"))),
                 std::runtime_error);
}

} // namespace
} // namespace gs
