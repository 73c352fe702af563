/*
 * Checks the technician's debug screen: loading a development build config, returning to the
 * built-in one, switching to the default design, and resetting the pairing. Each test acts on a
 * ScreenDebugState and then compares the services, the stored keys, the log and the recorded
 * messages. A load runs on two clocks: the answer arrives over loopback in real time, while the
 * progress overlay's delay passes in virtual time, and load() joins the two. Tests that need the
 * local config server are skipped where it cannot serve.
 */
#include "ui/technician/ScreenDebugState.h"

#include "app/api/models/AuthData.h"
#include "app/services/ServiceAuth.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceTerminals.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "branding/services/ServiceLumoraDesign.h"
#include "config/Config.h"
#include "support/RefusingPort.h"
#include "support/TestServices.h"
#include "support/backend/ConfigServer.h"
#include "support/events/ToolsEventBus.h"
#include "support/storage/StorageKeys.h"
#include "support/storage/ToolsStorage.h"
#include "support/ui/ToolsFlushbar.h"
#include "support/ui/ToolsProgressIndicator.h"

#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

using Status = QHttpServerResponse::StatusCode;

const QString kFailed = QStringLiteral("Не удалось обновить build config. Ошибка в логах");

// An absent key gives no value, which keeps a forgotten setting apart from one stored as an empty
// string.
std::optional<QString> stored(const char* key) {
    return service<ToolsStorage>()->getStringNullable(QString::fromLatin1(key));
}

// The debug screen's actions on the packaged build config, with the development config service on
// loopback. Every design update and every message the screen shows is recorded.
class ScreenDebugStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Awaited before the subscription below, so design updates raised by loading the packaged
        // config are not counted.
        ASSERT_TRUE(test::await(service<ServiceLumoraBuildConfig>()->initFromFile()));
        designUpdates = service<ToolsEventBus>()->subscribe<EventDesignUpdate>([this](const auto&) { ++designEvents; });
        auto flushbar = service<ToolsFlushbar>();
        // The lambda holds a plain pointer. The connection belongs to the flushbar, so a captured
        // shared pointer would make the flushbar keep itself alive.
        QObject::connect(flushbar.get(), &ToolsFlushbar::changed, [this, flushbar = flushbar.get()] {
            // The signal also comes when a toast goes away; only those on show are recorded.
            if (flushbar->shown()) messages << flushbar->text();
        });
    }

    static void type(ScreenDebugState& debug, const QString& url, const QString& secret) {
        // The fields are written as properties by name, the way a QML input would write them.
        debug.setProperty("devUrl", url);
        debug.setProperty("devSecret", secret);
    }
    // "Загрузить конфиг": the answer comes over loopback, and the progress overlay, up all the while,
    // then waits its last 100 ms in virtual time.
    void load(ScreenDebugState& debug) {
        // Counted before the load starts: a number above this one later means that the overlay's
        // hide timer has been queued, so the answer has been dealt with.
        const int timers = services.scheduler().pendingCount();
        auto loading = debug.onTapLoadBuildConfig();
        auto progress = service<ToolsProgressIndicator>();
        // This wait is in real time, with up to 20 seconds for the loopback answer.
        ASSERT_TRUE(QTest::qWaitFor([&] { return services.scheduler().pendingCount() > timers; }, 20000));
        EXPECT_TRUE(progress->overlayVisible());
        // Virtual time moves only when advanced, so the hide timer has to be run here before the
        // load is awaited.
        services.advance(ToolsProgressIndicator::kHideDelay);
        test::await(std::move(loading));
        EXPECT_FALSE(progress->overlayVisible());
    }

    test::TestServices services{true};
    test::ConfigServer server;
    std::shared_ptr<EventBusSubscriber> designUpdates;
    int designEvents = 0;
    QStringList messages;
};

TEST_F(ScreenDebugStateTest, ALoadedConfigIsAppliedRememberedAndAnnounced) {
    if (const auto why = test::ConfigServer::whyItCannotServe()) GTEST_SKIP() << *why;
    // The preset differs from the packaged "classic", so the change is visible in presetLine().
    server.body = R"({"general_config": {"title": "Dev", "config": {"preset": "modern"}}})";
    ScreenDebugState debug;
    EXPECT_EQ(debug.presetLine(), "Current preset: classic"); // the packaged config's
    EXPECT_FALSE(debug.canUseBuiltInConfig());
    type(debug, server.url("http"), QStringLiteral("Api-Key dev-7"));
    load(debug);

    auto buildConfig = service<ServiceLumoraBuildConfig>();
    EXPECT_EQ(buildConfig->getBuildConfig().generalConfig.title, "Dev");
    EXPECT_EQ(debug.presetLine(), "Current preset: modern");
    EXPECT_EQ(designEvents, 1);
    EXPECT_EQ(messages, QStringList{"Конфиг обновлен"});
    EXPECT_TRUE(buildConfig->isDevMode());
    EXPECT_EQ(buildConfig->debugUrl(), server.url("http"));
    EXPECT_EQ(buildConfig->debugSecret(), "Api-Key dev-7");
    EXPECT_EQ(stored(StorageKeys::debugUrl), server.url("http"));
    EXPECT_EQ(stored(StorageKeys::debugSecret), "Api-Key dev-7");
    // The secret goes out as the whole header value, exactly as typed.
    EXPECT_EQ(server.authorization, "Api-Key dev-7");
    EXPECT_TRUE(debug.canUseBuiltInConfig());
    // Only the distinctive end of the secret is searched for, so a log line that dropped the
    // "Api-Key" prefix would be caught too.
    EXPECT_FALSE(services.log().contains("dev-7"));
}

TEST_F(ScreenDebugStateTest, AFailedLoadLeavesConfigStorageAndFieldsAsTheyWere) {
    if (const auto why = test::ConfigServer::whyItCannotServe()) GTEST_SKIP() << *why;
    const test::RefusingPort refusing;
    const QString unreachable = QStringLiteral("http://127.0.0.1:%1/config/").arg(refusing.port());
    // The title alone is as long as the limit, so the JSON around it takes the body over.
    const QByteArray huge =
        R"({"general_config": {"title": ")" + QByteArray(ServiceLumoraBuildConfig::kMaxAnswerBytes, 'x') + R"("}})";

    const struct {
        const char* what;
        Status status;
        QByteArray body;
        bool reachable;
        const char* inError;
    } cases[] = {
        {"no server", Status::Ok, {}, false, "Build config request failed: Connection refused"},
        {"an HTTP error", Status::InternalServerError, "{}", true, "status 500"},
        {"a cut body", Status::Ok, R"({"general_config": {"title": "De)", true, "invalid JSON"},
        {"no config", Status::Ok, "[1, 2]", true, "build config must be an object"},
        {"a huge body", Status::Ok, huge, true, "larger than 4194304 bytes"},
    };
    // An earlier development config is remembered; the technician types another address.
    auto storage = service<ToolsStorage>();
    storage->putString(QString::fromLatin1(StorageKeys::debugUrl), QStringLiteral("https://127.0.0.1:9/old/"));
    storage->putString(QString::fromLatin1(StorageKeys::debugSecret), QStringLiteral("Api-Key old"));
    auto buildConfig = service<ServiceLumoraBuildConfig>();
    // A snapshot as JSON lets one comparison cover the whole config, not just its title and
    // preset.
    const Json before = buildConfig->getBuildConfig().toJson();
    const QString debugUrl = buildConfig->debugUrl();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.status = c.status;
        server.body = c.body;
        messages.clear();
        // Messages and log are emptied for each case, so the counts of exactly one below belong to
        // this load. designEvents is not reset, because no failed load may raise it at all.
        services.log().lines.clear();
        // A new state per case reads the remembered address again, which shows that the previous
        // failure did not overwrite it.
        ScreenDebugState debug;
        EXPECT_EQ(debug.property("devUrl"), "https://127.0.0.1:9/old/");
        // Without a server the request goes to the refusing port, and the status and body set
        // above play no part.
        const QString url = c.reachable ? server.url("http") : unreachable;
        type(debug, url, QStringLiteral("Api-Key dev-7"));
        load(debug);

        EXPECT_EQ(buildConfig->getBuildConfig().toJson(), before);
        EXPECT_FALSE(buildConfig->isDevMode());
        EXPECT_EQ(buildConfig->debugUrl(), debugUrl);
        // No development config is in use, so the service still answers with the application
        // config's own secret.
        EXPECT_EQ(buildConfig->debugSecret(), service<Config>()->devConfigSecret());
        EXPECT_EQ(stored(StorageKeys::debugUrl), "https://127.0.0.1:9/old/");
        EXPECT_EQ(stored(StorageKeys::debugSecret), "Api-Key old");
        EXPECT_EQ(debug.property("devUrl"), url); // the fields keep what was typed
        EXPECT_EQ(debug.property("devSecret"), "Api-Key dev-7");
        EXPECT_EQ(designEvents, 0);
        EXPECT_EQ(messages, QStringList{kFailed});
        const QStringList failure = services.log().lines.filter("Failed update build config");
        ASSERT_EQ(failure.size(), 1);
        EXPECT_TRUE(failure.front().contains(QString::fromUtf8(c.inError))) << failure.front().toStdString();
        EXPECT_FALSE(services.log().contains("dev-7"));
        // 65536 characters leave ample room for messages but not for the 4 MiB body of the last
        // case.
        EXPECT_LT(services.log().lines.join("").size(), 64 * 1024); // no body is logged whole
    }
}

// The switch leaves the brand's and the build config's designs out: the built-in default with the
// screen's own overrides is what remains.
TEST_F(ScreenDebugStateTest, TheDefaultConfigSwitchRebuildsTheDesignFromTheBuiltInDefaultAndTheOverrides) {
    // The steps build on each other, since one screen state goes through all of them. A chosen
    // "modern" wins with the switch on or off; with "Default" the switch decides between the
    // built-in "basic" and the packaged "classic".
    const struct {
        bool useDefault;
        const char* designType;
        const char* preset;
    } steps[] = {
        {true, "Default", "basic"},    {true, "modern", "modern"}, {false, "modern", "modern"},
        {false, "Default", "classic"}, {true, "Default", "basic"},
    };
    ScreenDebugState debug;
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.useDefault) + step.designType);
        debug.chooseDesignType(QString::fromLatin1(step.designType));
        // Taken after chooseDesignType(), so only the switch's own update is counted. The second
        // step sets true when it is already true and still expects one update: the design is
        // rebuilt even for an unchanged value.
        const int updates = designEvents;
        debug.setUseDefaultConfig(step.useDefault);
        EXPECT_EQ(designEvents, updates + 1);
        EXPECT_EQ(debug.useDefaultConfig(), step.useDefault);
        EXPECT_EQ(service<ToolsStorage>()->getBool(QString::fromLatin1(StorageKeys::useDefaultConfig)),
                  step.useDefault);
        EXPECT_EQ(debug.presetLine(), QStringLiteral("Current preset: ") + QString::fromLatin1(step.preset));
    }
}

TEST_F(ScreenDebugStateTest, TheBuiltInConfigForgetsTheDevelopmentConfigAndAsksToCloseTheWindow) {
    if (const auto why = test::ConfigServer::whyItCannotServe()) GTEST_SKIP() << *why;
    server.body = R"({"general_config": {"config": {"preset": "modern"}}})";
    ScreenDebugState debug;
    type(debug, server.url("https"), QStringLiteral("Api-Key dev-7"));
    load(debug);
    ASSERT_TRUE(debug.canUseBuiltInConfig());

    bool closeAsked = false;
    // Connected before the call, so the request is noticed whether it comes during the call or
    // later from the event loop.
    QObject::connect(&debug, &ScreenDebugState::closeRequested, [&] { closeAsked = true; });
    debug.useBuiltInConfig();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closeAsked; }));

    auto buildConfig = service<ServiceLumoraBuildConfig>();
    EXPECT_FALSE(buildConfig->isDevMode());
    EXPECT_EQ(buildConfig->debugUrl(), service<Config>()->devConfigUrl());
    EXPECT_EQ(buildConfig->debugSecret(), service<Config>()->devConfigSecret());
    // The keys are removed, not stored as empty strings, while the input fields below do become
    // empty.
    EXPECT_FALSE(stored(StorageKeys::debugUrl));
    EXPECT_FALSE(stored(StorageKeys::debugSecret));
    EXPECT_EQ(debug.property("devUrl"), "");
    EXPECT_EQ(debug.property("devSecret"), "");
    EXPECT_EQ(debug.presetLine(), "Current preset: classic"); // the packaged config again
    EXPECT_FALSE(debug.canUseBuiltInConfig());
}

// Fills in a token, a pairing and every kind of setting the screen offers, then resets. The first
// two must vanish both from their services and from storage; the rest must be the same before and
// after.
TEST_F(ScreenDebugStateTest, ResetForgetsTheTokenAndThePairingAndKeepsEverythingElse) {
    service<ServiceTerminals>()->init(); // the display's own id
    AuthData token;
    token.access_token = QStringLiteral("at");
    token.refresh_token = QStringLiteral("rt");
    service<ServiceAuth>()->setAuthData(token);
    RootPayload pairing;
    pairing.payload.terminal_info.terminal.id = QStringLiteral("T-7");
    service<ServicePayloads>()->setData(pairing);
    ScreenDebugState debug;
    debug.setSlowRequests(true);
    debug.setSlowRequestsUrl(QStringLiteral("/api/"));
    debug.setSlowRequestsMs(QStringLiteral("3000"));
    debug.setUseDefaultConfig(true);
    debug.chooseDesignType(QStringLiteral("modern"));
    auto storage = service<ToolsStorage>();
    storage->putString(QString::fromLatin1(StorageKeys::debugUrl), QStringLiteral("https://127.0.0.1:9/dev/"));
    storage->putString(QString::fromLatin1(StorageKeys::debugSecret), QStringLiteral("Api-Key dev-7"));
    storage->putBool(QString::fromLatin1(StorageKeys::cachedLogsInFile), true);
    // Switches and texts are both read back as strings through stored(), so one loop can compare
    // them all.
    const char* const kept[] = {StorageKeys::terminalId,       StorageKeys::slowRequests,
                                StorageKeys::slowRequestsUrl,  StorageKeys::slowRequestsMs,
                                StorageKeys::useDefaultConfig, StorageKeys::cachedLogsInFile,
                                StorageKeys::debugUrl,         StorageKeys::debugSecret};
    std::map<std::string, std::optional<QString>> before;
    for (const char* key : kept) before[key] = stored(key);
    const QString terminalId = service<ServiceTerminals>()->terminalId();
    // Without this an empty id would equal itself after the reset and prove nothing.
    ASSERT_FALSE(terminalId.isEmpty());

    debug.reset();

    EXPECT_FALSE(service<ServiceAuth>()->isContainsToken());
    EXPECT_FALSE(stored(StorageKeys::authData));
    EXPECT_FALSE(service<ServicePayloads>()->payload());
    EXPECT_FALSE(stored(StorageKeys::payload));
    for (const char* key : kept) {
        // A key missing both before and after would compare equal, so its presence beforehand is
        // checked too.
        EXPECT_TRUE(before[key]) << key;
        EXPECT_EQ(stored(key), before[key]) << key;
    }
    // The service is asked as well as the storage, since it could hold an id that differs from the
    // stored one.
    EXPECT_EQ(service<ServiceTerminals>()->terminalId(), terminalId);
    EXPECT_EQ(service<ServiceLumoraDesign>()->designTypeOverride(), "modern");
    // The default config switch is on, so "modern" can only come from the override that survived
    // the reset.
    EXPECT_EQ(debug.presetLine(), "Current preset: modern");
}

} // namespace
} // namespace gs
