/*
 * Follows a failed request, token renewal or asset load from the application's call to the event
 * that the tracking server receives. A Backend supplies fake services: a test switches tracking
 * on, scripts the answers, sends a Request, waits until the expected number of events has arrived
 * and reads them as JSON. Where one failure gives several events, tests pick them by content,
 * since their order is not relied on. Each test builds its own Backend, so the events counted are
 * its own.
 */
#include "app/api/PayloadsRestClient.h"
#include "app/api/Request.h"
#include "app/api/TerminalsRestClient.h"
#include "branding/services/ServiceAssets.h"
#include "config/ConfigProduct.h"
#include "platform/ErrorTracker.h"
#include "support/BrandingTestSupport.h"
#include "support/backend/Backend.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

using test::Backend;

TEST(ErrorReporting, AFailedRequestIsReportedWithRequestResponseAndTags) {
    struct Case {
        const char* name;
        Json body;
        // The tags expected for that body. status_code is text here, though the response context
        // carries the same status as a number.
        Json tags;
    };
    // The cases pin down how tags are chosen: text in detail becomes error_message, but a list
    // does not. Text in code or error_code becomes the error_code tag, with code winning when both
    // are present, and the number 12 gives no tag.
    const std::vector<Case> cases{
        {"detail text, numeric code", Json{{"detail", "Код устарел"}, {"code", 12}},
         Json{{"error_message", "Код устарел"}, {"status_code", "404"}}},
        {"error_code text", Json{{"error_code", "E_GONE"}, {"detail", Json::array({"a", "b"})}},
         Json{{"error_code", "E_GONE"}, {"status_code", "404"}}},
        {"code before error_code", Json{{"code", "C1"}, {"error_code", "E1"}},
         Json{{"error_code", "C1"}, {"status_code", "404"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new backend per case makes event 0 the event of this case.
        Backend backend;
        backend.enableErrorTracking();
        backend.signIn();
        backend.payloads.script(sim::FakeResponse::json(404, c.body));

        // The slash in the id must not split the path: 5/5 has to arrive as the single segment
        // 5%2F5.
        Request<RootPayload> request(service<PayloadsRestClient>()->getPayload(QStringLiteral("5/5")));
        // A handler for the 404 does not keep the failure from being reported.
        request.onErrorApi([](const RequestException&) {}, 404);
        test::await(request.send());
        ASSERT_TRUE(backend.waitForEvents(1));

        const Json& event = backend.tracking.events().at(0);
        const std::string url = backend.payloads.baseUrl().toStdString() + "/api/v1/payload/5%2F5";
        const Json& exception = event["exception"]["values"][0];
        EXPECT_EQ(exception["type"], "HttpClientError");
        EXPECT_EQ(exception["value"], "Failed GET " + url + ",  status code: 404");
        EXPECT_EQ(exception["mechanism"]["type"], "http.client");
        EXPECT_EQ(exception["mechanism"]["description"], "null");
        // The reported address ends in a question mark even when there is no query, while
        // query_string is left out altogether.
        EXPECT_EQ(event["request"]["url"], url + "?");
        EXPECT_EQ(event["request"]["method"], "GET");
        EXPECT_EQ(event["request"]["headers"]["Authorization"], "******");
        EXPECT_FALSE(event["request"].contains("query_string"));
        EXPECT_FALSE(event["request"].contains("data"));
        EXPECT_EQ(event["contexts"]["response"]["status_code"], 404);
        EXPECT_EQ(event["contexts"]["response"]["data"], c.body.dump());
        EXPECT_EQ(event["contexts"]["response"]["body_size"], c.body.dump().size());
        EXPECT_EQ(event["transaction"], "/api/v1/payload/5%2F5");
        // The whole object is compared, so an additional tag fails the test too.
        EXPECT_EQ(event["tags"], c.tags);
    }
}

TEST(ErrorReporting, ARequestBodyOverTheSmallLimitIsLeftOutAndTheQueryKept) {
    // The lengths fall on either side of the limit, which applies to the whole body: 3800
    // characters plus the rest of the task still fit, 5000 do not.
    for (const int length : {3800, 5000}) {
        SCOPED_TRACE(length);
        Backend backend;
        backend.enableErrorTracking();
        backend.signIn();
        backend.terminals.script(sim::FakeResponse::json(500, Json{{"detail", "down"}}));

        TaskData task{QStringLiteral("guest_screen_subscribe"), 60,
                      TaskPayload{QStringLiteral("display-1"), QString(length, QLatin1Char('x')), QStringLiteral("k")}};
        Request<TaskResponse> request(service<TerminalsRestClient>()->sendTask(QStringLiteral("guest-screen-app"), task,
                                                                               true, QStringLiteral("display-1")));
        test::await(request.send());
        ASSERT_TRUE(backend.waitForEvents(1));

        const Json& sent = backend.tracking.events().at(0)["request"];
        EXPECT_EQ(sent["query_string"], "sync=true");
        EXPECT_EQ(sent["url"].get<std::string>().back(), '?');
        // Here 4000 only separates the two runs: 3800 expects the body in full, 5000 expects no
        // data key at all.
        EXPECT_EQ(sent.contains("data"), length < 4000);
        if (length < 4000) {
            EXPECT_EQ(sent["data"], task.toJson().dump());
        }
    }
}

TEST(ErrorReporting, AFailedRenewalReportsTheRequestWithItsWholeResponseAndNoRequestBody) {
    Backend backend;
    backend.enableErrorTracking();
    InstallationSettings settings;
    settings.home = backend.services.home();
    settings.authBaseUrl = QStringLiteral("http://127.0.0.1:1"); // the auth service is unreachable
    settings.terminalsBaseUrl = backend.terminals.baseUrl();
    // The registered Config has to go before another takes its place, and both steps come before
    // the request, so that the renewal meets the unreachable address.
    backend.services.registry().unregister<Config>();
    backend.services.registry().registerSingleton<Config>(std::make_shared<ConfigProduct>(settings));
    backend.holdStaleToken();
    // At 12000 characters the answer is too long for the pipeline's report but not for the
    // renewal's, so the presence of response data tells the two apart below.
    const std::string longDetail(12000, 'd');
    backend.terminals.script(sim::FakeResponse::json(401, Json{{"detail", longDetail}}));

    Request<ConnectResponse> request(service<TerminalsRestClient>()->sendConnect(
        QStringLiteral("guest-screen-app"), ConnectData{{Attribute{QStringLiteral("a"), "b"}}},
        QStringLiteral("display-1")));
    request.onErrorApiDefault([](const RequestException&) {});
    test::await(request.send());
    // The grant's own network failure, the renewal's report, and the pipeline's report of the 401.
    ASSERT_TRUE(backend.waitForEvents(3));

    const auto& events = backend.tracking.events();
    // The grant got no response, so its report is a bare HttpError without a request section.
    const auto plain = std::count_if(events.begin(), events.end(), [](const Json& e) {
        return !e.contains("request") && e["exception"]["values"][0]["type"] == "gs::HttpError";
    });
    EXPECT_EQ(plain, 1);
    std::vector<Json> withRequest;
    std::copy_if(events.begin(), events.end(), std::back_inserter(withRequest),
                 [](const Json& e) { return e.contains("request"); });
    ASSERT_EQ(withRequest.size(), 2u);
    // The renewal's report: response always attached, request never; the pipeline's: both limited.
    const auto renewal = std::find_if(withRequest.begin(), withRequest.end(),
                                      [](const Json& e) { return e["contexts"]["response"].contains("data"); });
    ASSERT_NE(renewal, withRequest.end());
    EXPECT_FALSE((*renewal)["request"].contains("data"));
    EXPECT_EQ((*renewal)["tags"]["error_message"], longDetail);
    // Takes the other of the two reports: index 1 if the renewal's came first, otherwise index 0.
    const Json& pipeline = withRequest[renewal == withRequest.begin() ? 1 : 0];
    EXPECT_EQ(pipeline["request"]["data"], R"({"attributes":[{"key":"a","value":"b"}]})");
    EXPECT_FALSE(pipeline["contexts"]["response"].contains("data"));
}

TEST(ErrorReporting, ARefusedRenewalIsReportedAsItsErrorWithoutCredentials) {
    Backend backend;
    backend.enableErrorTracking();
    backend.holdStaleToken();
    backend.auth.script(sim::FakeResponse::json(401, Json{{"error", "invalid_grant"}}));

    Request<RootPayload> request(service<PayloadsRestClient>()->getPayload(QStringLiteral("1")));
    test::await(request.send());
    // The grant's failed request, the renewal's error, and the pipeline's report of the 401.
    ASSERT_TRUE(backend.waitForEvents(3));

    const auto& events = backend.tracking.events();
    const auto renewal = std::find_if(events.begin(), events.end(), [](const Json& e) {
        return e["exception"]["values"][0]["type"] == "gs::RequestException";
    });
    ASSERT_NE(renewal, events.end());
    // The display text comes from the error field of the answer, and the key is the answer's whole
    // body.
    EXPECT_EQ((*renewal)["exception"]["values"][0]["value"],
              R"(RequestException displayText[invalid_grant] key[{"error":"invalid_grant"}])");
    // value() gives an empty text for an event without a transaction, so such an event is passed
    // over instead of being read through a missing key.
    const auto grant = std::find_if(events.begin(), events.end(), [](const Json& e) {
        return e.value("transaction", "") == "/realms/master/protocol/openid-connect/token";
    });
    ASSERT_NE(grant, events.end());
    // The grant's fields are reported as a JSON object in which the password is masked and the
    // user name stays readable.
    EXPECT_EQ((*grant)["request"]["data"], R"({"grant_type":"password","client_id":"services-cli",)"
                                           R"("username":"guest-screen-app","password":"******"})");
    // The check above covers one field of one event; this one searches everything recorded for the
    // password and the old token.
    const QString recorded = backend.everythingRecorded();
    EXPECT_FALSE(recorded.contains(Backend::kPassword));
    EXPECT_FALSE(recorded.contains("stale-access-token"));
}

TEST(ErrorReporting, AFailureWithoutResponseIsAPlainReport) {
    Backend backend;
    backend.enableErrorTracking();
    // Built directly instead of looked up, so the unreachable address applies to this client alone
    // and the registered services keep theirs.
    PayloadsRestClient unreachable(QStringLiteral("http://127.0.0.1:1"));
    Request<RootPayload> request(unreachable.getPayload(QStringLiteral("1")));
    test::await(request.send());
    ASSERT_TRUE(backend.waitForEvents(1));

    const Json& event = backend.tracking.events().at(0);
    EXPECT_FALSE(event.contains("request"));
    EXPECT_FALSE(event.contains("contexts"));
    EXPECT_EQ(event["exception"]["values"][0]["type"], "gs::HttpError");
    // rfind from position 0 tests for a prefix: the kind of error is fixed, and the wording after
    // it is left open.
    EXPECT_EQ(event["exception"]["values"][0]["value"].get<std::string>().rfind("HttpError [connectionError]: ", 0),
              0u);
    EXPECT_EQ(event["level"], "error");
    EXPECT_EQ(event["event_id"].get<std::string>().size(), 32u);
}

TEST(ErrorReporting, DesignedAssetsThatCannotBeLoadedAreReported) {
    Backend backend;
    backend.enableErrorTracking();
    // The fixture assets have to be in place before init() reads them. The logo is the number 7
    // where a path is expected, which is what makes loading fail.
    test::FixtureAssets assets(backend.services.registry());
    assets.write(QStringLiteral("FontManifest.json"), "[]");
    assets.write(QStringLiteral("assets/build_assets.json"), R"({"logo": 7})");
    test::applyBuildConfig(Json::object());
    // init() is expected to complete despite the bad file, with the failure showing up as an
    // event.
    test::await(service<ServiceAssets>()->init());
    ASSERT_TRUE(backend.waitForEvents(1));

    const Json& exception = backend.tracking.events().at(0)["exception"]["values"][0];
    EXPECT_EQ(exception["type"], "gs::JsonError");
    EXPECT_EQ(exception["value"], "logo: expected an asset path text, got integer");
}

TEST(ErrorReporting, WithoutADsnNothingIsSent) {
    Backend backend;
    auto tracker = service<ErrorTracker>();
    tracker->init(ErrorTrackerOptions{}, {});
    EXPECT_FALSE(tracker->isEnabled());
    // The function handed to init() must run even when the DSN is rejected; otherwise a bad
    // setting would keep the code inside it from running.
    bool ran = false;
    tracker->init(ErrorTrackerOptions{QStringLiteral("not a dsn")}, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(tracker->isEnabled());
    EXPECT_TRUE(backend.services.log().contains("Error tracking is off: the DSN is not valid"));
}

} // namespace
} // namespace gs
