/*
 * Checks what the REST clients put on the wire and what they write to the log. The fake servers
 * record each request, so a test calls a client and then compares method, path, query, headers and
 * body with what arrived. The log tests plant known credentials in settings and answers, let
 * requests succeed, renew and fail, and then search the records for those values. As in other code
 * using these services, a Backend must exist before a client is looked up.
 */
#include "app/api/AuthRestClient.h"
#include "app/api/PayloadsRestClient.h"
#include "app/api/Request.h"
#include "app/api/TerminalsRestClient.h"
#include "app/services/ServiceAuth.h"
#include "support/backend/Backend.h"
#include "support/debug/SlowRequestSetting.h"

#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

using test::Backend;

// A raw slash would add a path segment, a question mark would start the query and a hash sign
// would cut off the rest, so "12/34?x=1#f" has to arrive as 12%2F34%3Fx%3D1%23f. Cyrillic letters
// go as the percent-encoded bytes of their UTF-8 form, two for each letter. Three dots have no
// special meaning in a path and stay as they are.
TEST(PayloadsRestClient, ACodeStaysOnePathSegmentWhateverItHolds) {
    struct Case {
        QString code;
        QByteArray path;
    };
    for (const Case& c : {Case{"12/34?x=1#f", "/api/v1/payload/12%2F34%3Fx%3D1%23f"},
                          Case{"код 7", "/api/v1/payload/%D0%BA%D0%BE%D0%B4%207"}, Case{"...", "/api/v1/payload/..."},
                          Case{"./a", "/api/v1/payload/.%2Fa"}}) {
        SCOPED_TRACE(c.code.toStdString());
        Backend backend;
        backend.signIn();
        backend.payloads.addPayload(c.code, test::samplePayload(QStringLiteral("t-5")));

        const RootPayload payload = test::await(service<PayloadsRestClient>()->getPayload(c.code));

        EXPECT_EQ(payload.payload.connection.terminalId, "t-5");
        ASSERT_EQ(backend.payloads.requests().size(), 1u);
        EXPECT_EQ(backend.payloads.requests()[0].path, c.path);
        // The code holds "?x=1" in the first case, and none of it may end up in the query.
        EXPECT_TRUE(backend.payloads.requests()[0].query.isEmpty());
    }
}

// One or two dots as a whole segment are resolved away in a URL, and an empty code leaves no
// segment at all, so each of them would address another path. Encoding does not help with dots,
// hence the exception before anything is sent.
TEST(PayloadsRestClient, ACodeThatIsNoSegmentOfItsOwnIsNeverSent) {
    for (const QString& code : {QStringLiteral("."), QStringLiteral(".."), QString()}) {
        SCOPED_TRACE(code.toStdString());
        Backend backend;
        backend.signIn();
        EXPECT_THROW(test::await(service<PayloadsRestClient>()->getPayload(code)), std::invalid_argument);
        EXPECT_TRUE(backend.payloads.requests().empty());
    }
}

// Makes both calls first and checks the recorded requests afterwards, in the order of sending:
// connect at index 0, task at index 1.
TEST(TerminalsRestClient, ConnectAndTaskUseTheirPathsBodiesAndToken) {
    Backend backend;
    const AuthData token = backend.signIn();
    backend.terminals.setTaskResult(Json{{"context", "idle"}});
    auto client = service<TerminalsRestClient>();

    const ConnectResponse connected = test::await(client->sendConnect(
        QStringLiteral("guest-screen-app"), ConnectData{{Attribute{QStringLiteral("device_name"), "Экран"}}},
        QStringLiteral("display-1")));
    // The bare true among the arguments becomes sync=true in the query and is not part of the
    // body.
    const TaskResponse task = test::await(client->sendTask(
        QStringLiteral("guest-screen-app"),
        TaskData{QStringLiteral("guest_screen_subscribe"), 60,
                 TaskPayload{QStringLiteral("display-1"), QStringLiteral("Экран"), QStringLiteral("guest-screen-app")}},
        true, QStringLiteral("display-1")));

    const auto& requests = backend.terminals.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].path, "/api/v1/terminals/display-1/components/guest-screen-app/connect");
    // Both sides are compared as parsed JSON, so spacing does not matter.
    EXPECT_EQ(requests[0].json(), Json::parse(R"({"attributes":[{"key":"device_name","value":"Экран"}]})"));
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].path, "/api/v1/terminals/display-1/components/guest-screen-app/tasks");
    EXPECT_EQ(requests[1].query, "sync=true");
    EXPECT_EQ(requests[1].json()["payload"]["device_name"], "Экран");
    // Both requests must carry the very token that signIn returned.
    for (const auto& r : requests) EXPECT_EQ(r.header("Authorization"), "Bearer " + token.access_token.toUtf8());

    EXPECT_EQ(connected.rabbit_mq_config.port, "5672");
    EXPECT_EQ(connected.config.data->session_timeout_minutes, 240);
    EXPECT_EQ(task.status, 3);
    EXPECT_EQ(task.result, Json({{"context", "idle"}}));
    EXPECT_EQ(task.terminalId, "display-1");
}

// Calls the client directly, without signing in, as this is the request that obtains a token. The
// realm goes into the path, so "master" gives /realms/master, and the form's fields are compared
// including their order.
TEST(AuthRestClient, SendsThePasswordGrantAsAForm) {
    Backend backend;
    const AuthData data = test::await(service<AuthRestClient>()->getToken(Backend::kPassword, QStringLiteral("master"),
                                                                          QStringLiteral("guest-screen-app")));
    EXPECT_EQ(data.access_token, backend.auth.accessToken());
    EXPECT_EQ(data.not_before_policy, 0);
    const auto& request = backend.auth.requests().at(0);
    EXPECT_EQ(request.path, "/realms/master/protocol/openid-connect/token");
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
    QStringList keys;
    for (const auto& [key, value] : request.form().queryItems()) keys << key;
    EXPECT_EQ(keys, (QStringList{"grant_type", "client_id", "username", "password"}));
}

// Two requests cover the ways a credential could get into the records: in a header, in a form, in
// a successful answer and in an error body. The log has to keep its exact format and show
// asterisks in place of each value.
TEST(RequestLog, LinesFollowTheFormatAndHoldNoCredential) {
    Backend backend;
    backend.enableErrorTracking();
    // The PIN and the broker password below come back in the connect answer and serve as known
    // values to search for.
    backend.terminals.setConfigData(Json{{"session_timeout_minutes", 30}, {"settings_pin", "9713"}});
    backend.terminals.setRabbitConfig(
        Json{{"user", "u"}, {"password", "rabbit-secret-pw"}, {"vhost", "/"}, {"host", "127.0.0.1"}, {"port", "5672"}});
    // The held token is no longer accepted, so the first PUT gets 401, a grant fetches a new token
    // and the PUT is repeated. That is why the log is expected to show the same address with both
    // 401 and 200.
    backend.holdStaleToken();

    // A renewal (grant, 401, repeat), a registration whose answer carries credentials, and a failure.
    Request<ConnectResponse> connect(service<TerminalsRestClient>()->sendConnect(
        QStringLiteral("guest-screen-app"), ConnectData{}, QStringLiteral("display-1")));
    const auto connected = test::await(connect.send());
    ASSERT_TRUE(connected.data);
    // The caller must still get the real PIN: masking applies to what is recorded, not to the
    // data.
    EXPECT_EQ(connected.data->config.data->settings_pin, "9713");
    // The error body repeats the token currently in use, which checks that masking covers failed
    // answers and error events too.
    backend.payloads.script(sim::FakeResponse::json(
        422,
        Json{{"detail", "bad"}, {"access_token", service<ServiceAuth>()->authData()->access_token.toStdString()}}));
    Request<RootPayload> failing(service<PayloadsRestClient>()->getPayload(QStringLiteral("9")));
    test::await(failing.send());
    // The failure's event is sent on its own, so it has to arrive before the records are searched.
    ASSERT_TRUE(backend.waitForEvents(1));

    const QString url = backend.terminals.baseUrl() + "/api/v1/terminals/display-1/components/guest-screen-app/connect";
    auto& log = backend.services.log();
    EXPECT_TRUE(log.contains("[I] Request => [PUT " + url +
                             "] headers[{content-type: application/json, "
                             "Authorization: ******}] data[{\"attributes\":[]}]"));
    EXPECT_TRUE(log.contains("[E] Request <= [PUT " + url +
                             "] ERROR 401 headers[{content-type: application/json, "
                             "Authorization: ******}] [PUT " +
                             url + "] code[401] data[{\"detail\":\"Not authenticated\"}]"));
    EXPECT_TRUE(log.contains("[I] Request <= [PUT " + url + "] code[200] headers[content-type: application/json; "));
    EXPECT_TRUE(log.contains("\"settings_pin\":\"******\""));
    // The grant is sent as a form but logged as JSON, with only the password masked.
    EXPECT_TRUE(log.contains("data[{\"grant_type\":\"password\",\"client_id\":\"services-cli\","
                             "\"username\":\"guest-screen-app\",\"password\":\"******\"}]"));

    const QString recorded = backend.everythingRecorded();
    // Read after both requests, so these are the renewed tokens. The stale one is searched for by
    // its literal value.
    const AuthData held = *service<ServiceAuth>()->authData();
    for (const QString& secret : {Backend::kPassword, held.access_token, held.refresh_token,
                                  QStringLiteral("stale-access-token"), QStringLiteral("rabbit-secret-pw")})
        EXPECT_FALSE(recorded.contains(secret)) << secret.toStdString();
    // The PIN's four digits also occur by chance inside the run's ports and times, so only on their own.
    EXPECT_FALSE(recorded.contains(QRegularExpression(QStringLiteral("(?<![0-9A-Za-z])9713(?![0-9A-Za-z])"))));
}

// The delay runs on the test's clock, which lets the last millisecond be checked exactly.
TEST(RequestLog, ASlowRequestWaitsItsDelayAfterSayingSo) {
    Backend backend;
    backend.signIn();
    backend.payloads.addPayload(QStringLiteral("77"), test::samplePayload(QStringLiteral("t-1")));
    // The setting is in capitals and leaves out the code, yet it must match /api/v1/payload/77:
    // the comparison ignores case and a part of the path is enough.
    service<SlowRequestSetting>()->set(Milliseconds(5000), QStringLiteral("/API/V1/PAYLOAD"));

    auto pending = service<PayloadsRestClient>()->getPayload(QStringLiteral("77"));
    // The clock may move only once the log says the request is being slowed. If advanced earlier,
    // the time would pass before the delay had begun.
    ASSERT_TRUE(QTest::qWaitFor([&] { return backend.services.log().contains("Запрос замедлен!"); }, 10000));
    // 4999 ms leave the request pending, and one more completes the 5000 ms that were set.
    backend.services.advance(Milliseconds(4999));
    EXPECT_FALSE(pending.isReady());
    backend.services.advance(Milliseconds(1));
    EXPECT_TRUE(pending.isReady());
    EXPECT_EQ(test::await(std::move(pending)).payload.connection.terminalId, "t-1");
    // The slowed request has a log line of its own, marked != where a request has => and an answer
    // <=.
    EXPECT_TRUE(backend.services.log().contains("[E] Request != [GET " + backend.payloads.baseUrl() +
                                                "/api/v1/payload/77] headers[content-type: application/json"));
}

} // namespace
} // namespace gs
