/*
 * Exercises the start-up of ServiceAssets and what it answers afterwards. A test writes fixture
 * files, applies a build configuration and awaits init, then asks whether aliases or paths exist
 * and looks for the expected log lines. The order matters: init needs an applied build
 * configuration, and files have to be in place before it runs.
 */
#include "support/BrandingTestSupport.h"

#include "branding/services/ServiceAssets.h"
#include "branding/services/ServiceLumoraDesign.h"
#include "branding/services/UninitializedValueError.h"
#include "support/TestServices.h"
#include "support/backend/Backend.h"
#include "support/events/ToolsEventBus.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

class ServiceAssetsTest : public ::testing::Test {
protected:
    test::TestServices services{true};
    // Must be declared after the services, because members are built in declaration order and this
    // one uses their registry.
    test::FixtureAssets assets{services.registry()};

    void SetUp() override { assets.write(QStringLiteral("FontManifest.json"), "[]"); }
    std::shared_ptr<ServiceAssets> serviceAssets() { return service<ServiceAssets>(); }
    // A null alias argument writes no alias file at all. The design is applied before init, which
    // throws without a build configuration.
    void start(const char* aliases, const char* design = "{}") {
        if (aliases) assets.write(QStringLiteral("assets/build_assets.json"), aliases);
        test::applyBuildConfig(test::buildConfigWithDesign(Json::parse(design)));
        test::await(serviceAssets()->init());
    }
};

// An alias and the path it names get the same answer, which depends on whether the file could be
// loaded. "gone" is listed, but its file was never written, so both forms are false.
TEST_F(ServiceAssetsTest, AnAliasAnswersForThePathItNames) {
    assets.write(QStringLiteral("assets/images/p.png"), "png");
    start(R"({"promo": "assets/images/p.png", "gone": "assets/images/q.png"})");
    EXPECT_TRUE(serviceAssets()->isAssetExists(QStringLiteral("promo")));
    EXPECT_TRUE(serviceAssets()->isAssetExists(QStringLiteral("assets/images/p.png")));
    EXPECT_FALSE(serviceAssets()->isAssetExists(QStringLiteral("gone")));
    EXPECT_FALSE(serviceAssets()->isAssetExists(QStringLiteral("assets/images/q.png")));
    EXPECT_FALSE(serviceAssets()->isAssetExists(QStringLiteral("assets/images/never.png")));
    EXPECT_FALSE(serviceAssets()->isAssetExists(QStringLiteral("fake")));
    EXPECT_TRUE(services.log().contains(
        QStringLiteral("[ServiceAssets._loadAsset] Файл assets/images/p.png успешно загружен")));
    EXPECT_TRUE(services.log().contains(QStringLiteral("[ServiceAssets._loadAsset] Ошибка при загрузке файла: "
                                                       "assets/images/q.png. Файл не существует или недоступен.")));
}

// Only the file name of the link is used, looked up under assets/images.
TEST_F(ServiceAssetsTest, ThePreloaderOfTheBuildConfigIsTriedAtStartUp) {
    assets.write(QStringLiteral("assets/images/loader.svg"), "<svg/>");
    start("", R"({"preloader_file": "https://cdn.example/anim/loader.svg"})");
    EXPECT_TRUE(services.log().contains(QStringLiteral("Попытка загрузить файл: assets/images/loader.svg")));
    EXPECT_TRUE(serviceAssets()->isAssetExists(QStringLiteral("assets/images/loader.svg")));
}

// Covers an absent file, broken JSON, a number as target, a list instead of an object, and 100000
// nested brackets, which could exhaust the stack of a recursive reader. In each case init must
// complete, log the failure and send an event.
TEST_F(ServiceAssetsTest, BadOrMissingAliasesAreLoggedReportedAndStartUpGoesOn) {
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    const std::vector<std::optional<QByteArray>> cases{std::nullopt, "{broken", R"({"a": 1})", "[]", deep};
    for (const auto& aliases : cases) {
        // Shortened so that the deeply nested case does not flood the test output.
        SCOPED_TRACE(aliases.value_or("absent").left(20).toStdString());
        // Built anew for each case, since a service that is already initialised would skip
        // loading.
        test::Backend backend;
        backend.enableErrorTracking();
        test::FixtureAssets files(backend.services.registry());
        files.write(QStringLiteral("FontManifest.json"), "[]");
        if (aliases) files.write(QStringLiteral("assets/build_assets.json"), *aliases);
        test::applyBuildConfig(Json::object());
        EXPECT_NO_THROW(test::await(service<ServiceAssets>()->init()));
        EXPECT_TRUE(backend.services.log().contains(QStringLiteral("[ServiceAssets._loadAssets] Failed load assets")));
        ASSERT_TRUE(backend.waitForEvents(1));
    }
}

// The first call fails for lack of a build configuration, yet it counts: the second one is skipped
// and does not throw.
TEST_F(ServiceAssetsTest, InitialisesOnceAndNeedsABuildConfig) {
    EXPECT_THROW(test::await(serviceAssets()->init()), UninitializedValueError);
    EXPECT_NO_THROW(test::await(serviceAssets()->init()));
    EXPECT_TRUE(services.log().contains(QStringLiteral("[ServiceAssets.init] Skip - already init")));
}

TEST_F(ServiceAssetsTest, SubscribesToDesignUpdatesUntilDisposed) {
    auto bus = service<ToolsEventBus>();
    // Other services may already be subscribed, so the test compares with this count and not with
    // zero.
    const int before = bus->subscriberCount();
    start("");
    EXPECT_EQ(bus->subscriberCount(), before + 1);
    serviceAssets()->onDispose();
    EXPECT_EQ(bus->subscriberCount(), before);
}

// The type is looked up at each call, so a newly applied configuration takes effect without
// another init. An unknown preset uses the basic folder.
TEST_F(ServiceAssetsTest, DesignedAssetFollowsTheDesignType) {
    const struct {
        const char* preset;
        const char* asset;
    } cases[] = {{"basic", "assets/basic/image_promo.png"},
                 {"classic", "assets/classic/image_promo.png"},
                 {"modern", "assets/modern/image_promo.png"},
                 {"other", "assets/basic/image_promo.png"}};
    for (const auto& c : cases) {
        test::applyBuildConfig(test::buildConfigWithDesign(Json{{"preset", c.preset}}));
        EXPECT_EQ(serviceAssets()->designedAsset(), QString::fromLatin1(c.asset)) << c.preset;
    }
}

} // namespace
} // namespace gs
