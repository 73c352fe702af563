/*
 * Sends requests through Request against local fake servers and checks where each outcome goes: to
 * callbacks, to an alert, to the log and error tracking, and into the value that send() returns. A
 * test creates a Backend first, scripts the answer, registers its callbacks and only then sends. A
 * failure ends up in one of three places in the outcome: apiError for an error status,
 * networkError for a failed connection or an unusable body, otherError for the rest. Alerts are
 * compared word for word, so the Russian texts here are part of the checks.
 */
#include "app/api/Request.h"
#include "app/api/PayloadsRestClient.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "support/backend/Backend.h"
#include "support/tools/ErrorDescription.h"
#include "support/ui/ToolsProgressIndicator.h"

#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

using test::Backend;

// Called only after a Backend exists, as the client is looked up as a service. Where the answer is
// scripted the code does not matter; otherwise it has to match one given to addPayload.
QCoro::Task<RootPayload> askPayload(const QString& code = QStringLiteral("123456")) {
    return service<PayloadsRestClient>()->getPayload(code);
}

struct ApiErrorCase {
    const char* name;
    sim::FakeResponse answer;
    bool handlerRuns;
    QStringList alerts;
    // Left empty, it is not compared.
    QString debugMessage;
};

// The handler is registered for 404 alone, so that case shows no alert and the other three must
// leave it uncalled. Their alert takes the error member, then detail if error is blank, then a
// general text: the two spaces in the third case therefore give "Подробно", and a body that is not
// JSON gives "Что-то пошло не так".
TEST(Request, AnApiHandlerForOneStatusReplacesTheDefaultAlertForThatStatusOnly) {
    const std::vector<ApiErrorCase> cases{
        {"404 goes to the handler", sim::FakeResponse::json(404, Json{{"detail", "Код не найден"}}), true, {}, {}},
        {"500 shows error",
         sim::FakeResponse::json(500, Json{{"error", "Сервер упал"}, {"detail", "x"}}),
         false,
         {"Сервер упал"},
         {}},
        {"blank error gives detail",
         sim::FakeResponse::json(500, Json{{"error", "  "}, {"detail", "Подробно"}}),
         false,
         {"Подробно"},
         {}},
        {"text body",
         sim::FakeResponse::text(502, "Bad gateway"),
         false,
         {"Что-то пошло не так"},
         "RequestException displayText[Что-то пошло не так] key[null]"}, // a page is no key
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new backend for each case, so alerts and requests of the previous case are not counted
        // again.
        Backend backend;
        backend.signIn();
        backend.payloads.script(c.answer);

        Request<RootPayload> request(askPayload());
        int handled = 0;
        int finishedWithError = 0;
        request.onErrorApi(
            [&](const RequestException& e) {
                ++handled;
                EXPECT_EQ(e.response().statusCode, 404);
            },
            404);
        // Runs in all four cases: a handler replaces the alert, not the end of the request.
        request.onFinishWithError([&](const ResponseDetails<RootPayload>&) { ++finishedWithError; });
        const auto outcome = test::await(request.send());

        EXPECT_TRUE(outcome.isError);
        ASSERT_TRUE(outcome.apiError);
        EXPECT_EQ(handled, c.handlerRuns ? 1 : 0);
        EXPECT_EQ(finishedWithError, 1);
        EXPECT_EQ(backend.alerts->messages(), c.alerts);
        if (!c.debugMessage.isEmpty()) {
            EXPECT_EQ(backend.alerts->alerts.front().debugMessage, c.debugMessage);
        }
    }
}

TEST(Request, ANetworkFailureShowsTheConnectionTextWithTheFailureAsDebugMessage) {
    Backend backend;
    quint16 closedPort = 0;
    {
        // The server lives only within this block. Its port was just in use by it and is closed
        // afterwards, which gives an address that refuses connections without a fixed number.
        sim::FakePayloadsServer gone;
        closedPort = gone.port();
    }
    PayloadsRestClient client(QStringLiteral("http://127.0.0.1:%1").arg(closedPort));

    Request<RootPayload> request(client.getPayload(QStringLiteral("1")));
    const auto outcome = test::await(request.send());

    ASSERT_TRUE(outcome.networkError);
    ASSERT_EQ(backend.alerts->alerts.size(), 1u);
    EXPECT_EQ(backend.alerts->alerts[0].message, "Не удалось подключиться к интернету");
    EXPECT_TRUE(backend.alerts->alerts[0].isError);
    // The user sees a plain sentence, while the technical reason travels with the alert as its
    // debug message.
    EXPECT_EQ(backend.alerts->alerts[0].debugMessage, errorText(outcome.networkError));
    EXPECT_TRUE(backend.alerts->alerts[0].debugMessage.startsWith("HttpError [connectionError]: "));
}

TEST(Request, TheAlertTextsComeFromTheTranslations) {
    Backend backend;
    // Must come before the request is sent: the text from this config replaces the "Не удалось
    // подключиться к интернету" that the previous test gets without one.
    service<ServiceLumoraBuildConfig>()->setBuildConfig(
        BuildConfig::fromJson(Json{{"texts_model", {{"errorConnection", "Нет сети"}}}}));
    PayloadsRestClient unreachable(QStringLiteral("http://127.0.0.1:1"));

    Request<RootPayload> request(unreachable.getPayload(QStringLiteral("1")));
    test::await(request.send());

    EXPECT_EQ(backend.alerts->messages(), QStringList{"Нет сети"});
}

TEST(Request, WithoutDefaultErrorsAnApiErrorShowsNothingButFinishesWithError) {
    Backend backend;
    backend.signIn();
    backend.payloads.script(sim::FakeResponse::json(500, Json{{"error", "Сервер упал"}}));

    // The second flag turns the default alerts off. The error is still read and returned, so a
    // caller can show displayText() itself.
    Request<RootPayload> request(askPayload(), RequestOptions{true, false});
    int finishedWithError = 0;
    int finished = 0;
    request.onFinishWithError([&](const ResponseDetails<RootPayload>&) { ++finishedWithError; });
    request.onFinish([&](const ResponseDetails<RootPayload>&) { ++finished; });
    const auto outcome = test::await(request.send());

    ASSERT_TRUE(outcome.apiError);
    EXPECT_EQ(outcome.apiError->displayText(), "Сервер упал");
    EXPECT_TRUE(backend.alerts->alerts.empty());
    EXPECT_EQ(finishedWithError, 1);
    // onFinish runs after a failure as well, not just after success.
    EXPECT_EQ(finished, 1);
}

TEST(Request, ABodyThatIsNotTheModelIsANetworkKindFailureNamingTheMember) {
    Backend backend;
    backend.signIn();
    Json broken = test::samplePayload(QStringLiteral("t-1"));
    // The body stays valid JSON with status 200 and lacks just one required member, so the failure
    // comes from reading the model. The error names the full path to that member, while the user
    // gets the connection text although an answer did arrive.
    broken["payload"]["terminal_info"].erase("restaurant");
    backend.payloads.script(sim::FakeResponse::json(200, broken));

    Request<RootPayload> request(askPayload());
    int responses = 0;
    request.onResponse([&](const RootPayload&) { ++responses; });
    const auto outcome = test::await(request.send());

    ASSERT_TRUE(outcome.networkError);
    EXPECT_EQ(responses, 0);
    EXPECT_EQ(errorText(outcome.networkError), "payload.terminal_info.restaurant: required member is missing");
    EXPECT_EQ(backend.alerts->messages(), QStringList{"Не удалось подключиться к интернету"});
}

TEST(Request, HostileAnswersEndInAClearErrorWithNoCredentialOrExcerptInAnyErrorText) {
    // The brackets balance, so this is well-formed JSON and only the depth limit can reject it.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    // The closing brace is left out so that the cases can continue the object: with more members,
    // with a trailing comma, or cut short.
    const QByteArray tokens = R"({"access_token": "secret-at", "refresh_token": "secret-rt")";
    struct Case {
        const char* name;
        sim::FakeResponse answer;
        // Compared as a prefix, because the parser's messages go on with details after "invalid
        // JSON: ".
        QString failure; // the outcome's error text
    };
    const std::vector<Case> cases{
        {"100 000 deep", sim::FakeResponse::text(200, deep), "invalid JSON: nested deeper than 64 levels"},
        {"100 000 deep after a token", sim::FakeResponse::text(200, tokens + ", \"x\": " + deep + "}"),
         "invalid JSON: nested deeper than 64 levels"},
        {"trailing comma", sim::FakeResponse::text(200, tokens + ",}"), "invalid JSON: "},
        {"cut off in a token", sim::FakeResponse::text(200, tokens.left(tokens.indexOf("secret-rt") + 8)),
         "invalid JSON: "},
        {"error page", sim::FakeResponse::text(502, "<html>page-excerpt</html>"),
         "RequestException displayText[Что-то пошло не так] key[null]"},
        {"100 000 deep error", sim::FakeResponse::text(422, deep + tokens),
         "RequestException displayText[Что-то пошло не так] key[null]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Backend backend;
        backend.enableErrorTracking();
        backend.signIn();
        backend.payloads.script(c.answer);

        Request<RootPayload> request(askPayload());
        const auto outcome = test::await(request.send());

        ASSERT_TRUE(outcome.isError);
        // Takes the text from whichever of the three errors is set. The 200 answers fail while the
        // body is read, the 502 and 422 answers as API errors.
        const QString failure = outcome.apiError
                                    ? QString::fromStdString(outcome.apiError->what())
                                    : errorText(outcome.networkError ? outcome.networkError : outcome.otherError);
        EXPECT_TRUE(failure.startsWith(c.failure)) << failure.toStdString();
        EXPECT_FALSE(failure.contains(QLatin1String("page-excerpt")));
        // Events are sent apart from the outcome, so the test waits for the one an error status
        // produces; otherwise the search below could run before it was recorded.
        if (c.answer.status >= 400) {
            ASSERT_TRUE(backend.waitForEvents(1));
        }
        const QString recorded = backend.everythingRecorded();
        // The cut-off case still holds "secret-r", so searching for the common beginning "secret-"
        // finds a partial token too. Only the first 3000 characters are printed, as a recorded
        // body could be 200 000 long.
        EXPECT_FALSE(recorded.contains(QLatin1String("secret-"))) << recorded.left(3000).toStdString();
        for (const auto& alert : backend.alerts->alerts)
            EXPECT_FALSE(alert.debugMessage.contains(QLatin1String("page-excerpt")))
                << alert.debugMessage.toStdString();
    }
}

// The error body itself breaks the expected form: error_code is a number. Reading it throws, so
// the outcome is an internal error, and the user gets the general text rather than "Плохо".
TEST(Request, AnErrorCodeThatIsNotATextIsAnInternalError) {
    Backend backend;
    backend.enableErrorTracking();
    backend.signIn();
    backend.payloads.script(sim::FakeResponse::json(400, Json{{"error_code", 7}, {"error", "Плохо"}}));

    Request<RootPayload> request(askPayload());
    const auto outcome = test::await(request.send());

    EXPECT_FALSE(outcome.apiError);
    ASSERT_TRUE(outcome.otherError);
    EXPECT_TRUE(backend.services.log().contains("[E] RequestBase catchInternalError \n\nException[gs::JsonError][\n"
                                                "error_code: expected a text, got integer 7\n]"));
    EXPECT_EQ(backend.alerts->messages(), QStringList{"Что-то пошло не так"});
    // The failed request itself and the internal error, each sent on its own, so in either order.
    ASSERT_TRUE(backend.waitForEvents(2));
    std::vector<Json> exceptions;
    for (const Json& event : backend.tracking.events()) exceptions.push_back(event["exception"]["values"][0]);
    // Searched by type because the two events may arrive in either order. The ASSERT after it
    // guards the iterator before it is dereferenced.
    const auto internal =
        std::find_if(exceptions.begin(), exceptions.end(), [](const Json& e) { return e["type"] == "gs::JsonError"; });
    ASSERT_NE(internal, exceptions.end());
    EXPECT_EQ((*internal)["value"], "error_code: expected a text, got integer 7");
}

TEST(Request, SuccessRunsResponseThenFinishCallbacksAndHidesTheOverlay) {
    Backend backend;
    backend.signIn();
    backend.payloads.addPayload(QStringLiteral("123456"), test::samplePayload(QStringLiteral("t-9")));
    auto overlay = service<ToolsProgressIndicator>();

    Request<RootPayload> request(askPayload());
    request.withProgressDialog();
    QStringList order;
    request.onResponse([&](const RootPayload& p) { order << "response " + p.payload.connection.terminalId; });
    request.onFinish([&](const ResponseDetails<RootPayload>& d) { order << (d.isError ? "finish error" : "finish"); });
    auto sending = request.send();
    // The overlay is open as soon as send() returns, before the answer is awaited.
    EXPECT_EQ(overlay->openCount(), 1);
    const auto outcome = test::await(std::move(sending));

    ASSERT_TRUE(outcome.data);
    EXPECT_EQ(outcome.data->seconds_left, 120);
    EXPECT_EQ(order, (QStringList{"response t-9", "finish"}));
    EXPECT_TRUE(backend.alerts->alerts.empty());
    // The overlay closes only after its hide delay, so the test moves the clock forward instead of
    // waiting for it.
    backend.services.advance(ToolsProgressIndicator::kHideDelay);
    EXPECT_EQ(overlay->openCount(), 0);
}

TEST(Request, CancellingTheOverlayDropsTheOutcomeWithoutCallbacksOrAlerts) {
    Backend backend;
    backend.signIn();
    // The answer is held back 200 ms so that the cancel below comes first. Without the delay the
    // two would race.
    backend.payloads.script(sim::FakeResponse::json(500, Json{{"error", "поздно"}}, std::chrono::milliseconds(200)));
    auto overlay = service<ToolsProgressIndicator>();

    Request<RootPayload> request(askPayload());
    request.withProgressDialog();
    int callbacks = 0;
    request.onFinish([&](const ResponseDetails<RootPayload>&) { ++callbacks; });
    // Counted together with onFinish, so a single zero shows that neither the error path nor the
    // finish path ran.
    request.onErrorApiDefault([&](const RequestException&) { ++callbacks; });
    auto sending = request.send();
    overlay->userCancel();
    // A cancelled request still completes for whoever awaits it. It returns an error with the text
    // "Was Skip", so the awaiting code is not left hanging.
    const auto outcome = test::await(std::move(sending));

    EXPECT_TRUE(request.isCanceled());
    EXPECT_TRUE(outcome.isError);
    EXPECT_EQ(errorText(outcome.otherError), "Was Skip");
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(backend.alerts->alerts.empty());
    backend.services.advance(ToolsProgressIndicator::kHideDelay);
    EXPECT_EQ(overlay->openCount(), 0);
}

} // namespace
} // namespace gs
