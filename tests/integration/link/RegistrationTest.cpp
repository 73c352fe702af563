/*
 * Checks what ServiceTerminals keeps and sends when a display registers: its stored id, the
 * settings taken from the registration answer, and the connect request itself. The first two tests
 * drive the service directly on test services, while the last goes through the fake terminals
 * backend and reads back the recorded request. In each, the services or backend are created first,
 * because ServiceTerminals finds its storage and other services through them.
 */
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceTerminals.h"
#include "support/backend/Backend.h"
#include "support/storage/StorageKeys.h"
#include "support/storage/ToolsStorage.h"
#include "terminal-sim/fakes/FakeResponse.h"

#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

// Two separate instances share only the storage, so equal ids show that the second init() read the
// stored id and did not create another. In the pattern, the fixed 4 is the UUID version and [89ab]
// its variant.
TEST(ServiceTerminalsId, IsAVersionFourUuidCreatedOnceAndKept) {
    test::TestServices services(true);
    ServiceTerminals first;
    first.init();
    static const QRegularExpression v4(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    EXPECT_TRUE(v4.match(first.terminalId()).hasMatch()) << first.terminalId().toStdString();
    EXPECT_EQ(service<ToolsStorage>()->getString(StorageKeys::terminalId), first.terminalId());
    ServiceTerminals later;
    later.init();
    EXPECT_EQ(later.terminalId(), first.terminalId());
}

// Goes through three states: no registration, a registration with an empty configuration, and one
// with values. The first two give the same built-in PIN and the 180-minute threshold.
TEST(ServiceTerminalsConfig, PinAndRenewalThresholdFollowTheTerminalConfiguration) {
    test::TestServices services(true);
    ServiceTerminals terminals;
    terminals.updateConfig(TerminalConfigData::fromJson(Json{{"settings_pin", "1234"}}));
    EXPECT_EQ(terminals.getSettingsPin(), "6058"); // nothing kept before a registration
    EXPECT_EQ(ServiceTerminals::thresholdMinutes(std::nullopt), 180);

    const Json rabbit{{"user", "u"}, {"password", "p"}, {"vhost", "/"}, {"host", "h"}, {"port", "1"}};
    auto registered = [&](const Json& config) {
        return ConnectResponse::fromJson(Json{{"id", "c"},
                                              {"number", 1},
                                              {"rabbit_mq_config", rabbit},
                                              {"config", config},
                                              {"attributes", Json::array()},
                                              {"tasks", Json::array()}});
    };
    terminals.setData(registered(Json::object()));
    EXPECT_EQ(terminals.getSettingsPin(), "6058");
    EXPECT_EQ(ServiceTerminals::thresholdMinutes(terminals.connectData()), 180);
    terminals.setData(registered(Json{{"data", {{"session_timeout_minutes", 10}, {"settings_pin", "4321"}}}}));
    EXPECT_EQ(terminals.getSettingsPin(), "4321");
    EXPECT_EQ(ServiceTerminals::thresholdMinutes(terminals.connectData()), 8); // 7.5 rounds up
    EXPECT_TRUE(services.log().contains("\"password\":\"******\""));
    // The lines are never cleared in this test, so this covers both registrations.
    EXPECT_FALSE(services.log().contains("4321"));
}

TEST(ServiceTerminalsConnect, SendsTheDeviceAndPairingAttributesInOrderLeavingEmptyOnesOut) {
    test::Backend backend;
    backend.signIn();
    service<ServicePayloads>()->setData(RootPayload::fromJson(test::samplePayload("plugin-terminal")));
    auto terminals = service<ServiceTerminals>();
    terminals->init();
    // Refused after the request is recorded, so no broker connection outlives the test.
    backend.terminals.script(sim::FakeResponse::json(503, Json{{"detail", "busy"}}));
    bool finished = false;
    // The service comes in as a parameter by value, so the coroutine's frame keeps it alive across
    // the wait; `finished` is a reference and has to outlive the coroutine.
    auto connecting = [](std::shared_ptr<ServiceTerminals> t, bool& finished) -> QCoro::Task<void> {
        try {
            auto sending = t->sendConnect(false);
            co_await std::move(sending);
        } catch (...) {
        }
        // Set after a failure too. The refused connect is expected here, and without this the wait
        // below would run its full ten seconds and fail.
        finished = true;
    };
    connecting(terminals, finished);
    // An assertion, because reading the first recorded request makes no sense if the connect never
    // ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));

    const auto& request = backend.terminals.requests().front();
    EXPECT_EQ(request.path,
              "/api/v1/terminals/" + terminals->terminalId().toUtf8() + "/components/guest-screen-app/connect");
    const Json body = request.json();
    QStringList keys;
    for (const Json& attribute : body["attributes"])
        keys << QString::fromStdString(attribute["key"].get<std::string>());
    // The device name is unknown (empty) in this build, so it is left out.
    EXPECT_EQ(keys, (QStringList{"Device.os", "Device.DeviceGuid", "Iiko.Restaurant.Address",
                                 "Iiko.Restaurant.CompanyName", "Iiko.Restaurant.Name", "Iiko.Terminal.Name",
                                 "Iiko.Terminal.Group.Id", "Iiko.Terminal.Group.Name"}));
    // Indexes follow the key list just checked: 0 is Device.os and 6 is Iiko.Terminal.Group.Id.
    EXPECT_EQ(body["attributes"][0]["value"], "windows");
    EXPECT_EQ(body["attributes"][6]["value"], "group-1");
    // An unreadable application version does not stop the registration: the attribute is left out,
    // as the key list shows, and the log says so.
    EXPECT_TRUE(backend.services.log().contains(
        "[E] [ServiceTerminals.buildConnectAttributes] Connect: не удалось прочитать версию приложения"));
    EXPECT_TRUE(
        backend.services.log().contains("Connect: версия приложения недоступна, атрибут App.*.Version пропущен"));
}

} // namespace
} // namespace gs
