#include "app/api/FailedRequestInterceptor.h"
#include "platform/ErrorTrackingDsn.h"
#include "platform/rest/CredentialMask.h"
#include "platform/rest/RequestExceptionMapper.h"
#include "support/AppSupport.h"
#include "support/TestServices.h"
#include "support/async/Async.h"
#include "support/async/SerialQueue.h"
#include "support/ui/AlertPresenter.h"
#include "support/ui/ToolsFlushbar.h"

#include <QCoroTask>

#include <gtest/gtest.h>

namespace gs {
namespace {

HttpResponse responseWith(HttpData data, int status = 400) {
    HttpResponse response;
    response.statusCode = status;
    response.data = std::move(data);
    return response;
}

TEST(RequestExceptionMapper, TakesTheTextAndKeyFromTheBody) {
    test::TestServices services(true);
    struct Case {
        const char* name;
        HttpData data;
        QString displayText;
        std::optional<QString> key;
    };
    const QString unknown = QStringLiteral("Что-то пошло не так");
    const std::vector<Case> cases{
        {"no body", std::monostate{}, unknown, std::nullopt},
        {"plain text is no key", QStringLiteral("oops"), unknown, std::nullopt},
        {"broken JSON is no key", QStringLiteral(R"({"error_code": "X", "access_token": "t",})"), unknown,
         std::nullopt},
        {"JSON text", QStringLiteral(R"({"error": "E1"})"), QStringLiteral("E1"), QStringLiteral(R"({"error":"E1"})")},
        {"blank error, detail", Json{{"error", " \n"}, {"detail", "D"}}, QStringLiteral("D"),
         QStringLiteral(R"({"error":" \n","detail":"D"})")},
        {"error_code", Json{{"error_code", "X"}, {"error", "E"}}, QStringLiteral("E"), QStringLiteral("X")},
        {"detail not a text", Json{{"detail", Json::array({"a"})}}, unknown, QStringLiteral(R"({"detail":["a"]})")},
        {"credential in key", Json{{"password", "p"}}, unknown, QStringLiteral(R"({"password":"******"})")},
    };
    for (const Case& c : cases) {
        const RequestException e = RequestExceptionMapper().instanceException(responseWith(c.data));
        EXPECT_EQ(e.displayText(), c.displayText) << c.name;
        EXPECT_EQ(e.key(), c.key) << c.name;
    }
    const RequestException e = RequestExceptionMapper().instanceException(responseWith(std::monostate{}));
    EXPECT_EQ(e.toString(), "RequestException displayText[Что-то пошло не так] key[null]");
}

TEST(RequestExceptionMapper, AnErrorCodeThatIsNotATextFails) {
    test::TestServices services(true);
    EXPECT_THROW(RequestExceptionMapper().instanceException(responseWith(Json{{"error_code", 5}})), JsonError);
}

TEST(CredentialMask, MasksCredentialMembersAtAnyDepthAndTheAuthorizationHeader) {
    const Json masked = CredentialMask::json(
        Json::parse(R"({"a":[{"password":"p","x":1}],"access_token":"t","refresh_token":{"n":1},"settings_pin":"1"})"));
    EXPECT_EQ(
        masked.dump(),
        R"({"a":[{"password":"******","x":1}],"access_token":"******","refresh_token":"******","settings_pin":"******"})");
    EXPECT_EQ(CredentialMask::bodyText(QStringLiteral(R"({"password": "p"})")), R"({"password":"******"})");
    EXPECT_EQ(CredentialMask::bodyText(QStringLiteral(R"({ "plain": 1 })")), R"({ "plain": 1 })");
    EXPECT_EQ(CredentialMask::bodyText(QStringLiteral(R"({"access_token": "t", "n": 1,})")),
              R"({"access_token": "******", "n": 1,})");
    EXPECT_EQ(CredentialMask::headersText({{"authorization", "Bearer x"}, {"X-A", "b"}}),
              "{authorization: ******, X-A: b}");
    const JsonError hidden =
        CredentialMask::jsonError(JsonError("rabbit_mq_config.password", "expected a text, got integer 123"));
    EXPECT_EQ(std::string(hidden.what()), "rabbit_mq_config.password: wrong type or value (value hidden)");
    const JsonError kept = CredentialMask::jsonError(JsonError("port", "expected a text, got integer 5"));
    EXPECT_EQ(std::string(kept.what()), "port: expected a text, got integer 5");
}

HttpError failedRequest(HttpData requestBody, HttpData responseBody,
                        std::vector<std::pair<QString, QStringList>> headers) {
    HttpRequestOptions request;
    request.method = "POST";
    request.baseUrl = QStringLiteral("http://127.0.0.1:9");
    request.path = QStringLiteral("/api/x");
    request.data = std::move(requestBody);
    HttpResponse response = responseWith(std::move(responseBody), 500);
    response.headers = std::move(headers);
    response.request = request;
    return HttpError(HttpError::Type::badResponse, request, response, QStringLiteral("bad"));
}

TEST(FailedRequestInterceptor, AttachesBodiesWithinTheirLimits) {
    using Limit = FailedRequestInterceptor::BodyLimit;
    struct Case {
        Limit limit;
        int length;
        bool attached;
    };
    for (const Case& c :
         {Case{Limit::never, 1, false}, Case{Limit::small, 4000, true}, Case{Limit::small, 4001, false},
          Case{Limit::medium, 10000, true}, Case{Limit::medium, 10001, false}, Case{Limit::always, 50000, true}}) {
        const QString body(c.length, QLatin1Char('b'));
        const ErrorEvent event = FailedRequestInterceptor(c.limit, c.limit).eventFor(failedRequest(body, body, {}));
        EXPECT_EQ(event.request->contains("data"), c.attached) << c.length;
        EXPECT_EQ(event.response->contains("data"), c.attached) << c.length;
    }
}

TEST(FailedRequestInterceptor, BodySizeComesOnlyFromAValidContentLength) {
    struct Case {
        std::vector<std::pair<QString, QStringList>> headers;
        std::optional<qint64> size;
    };
    for (const Case& c :
         {Case{{}, std::nullopt}, Case{{{"content-length", {"12", "99"}}}, 12},
          Case{{{"content-length", {"abc"}}}, std::nullopt}, Case{{{"content-length", {"-1"}}}, std::nullopt}}) {
        const ErrorEvent event = FailedRequestInterceptor(FailedRequestInterceptor::BodyLimit::never,
                                                          FailedRequestInterceptor::BodyLimit::never)
                                     .eventFor(failedRequest(std::monostate{}, std::monostate{}, c.headers));
        EXPECT_EQ(event.response->contains("body_size"), c.size.has_value());
        if (c.size) {
            EXPECT_EQ((*event.response)["body_size"], *c.size);
        }
    }
}

TEST(FailedRequestInterceptor, MasksCredentialsInBothBodies) {
    const ErrorEvent event =
        FailedRequestInterceptor(FailedRequestInterceptor::BodyLimit::always,
                                 FailedRequestInterceptor::BodyLimit::always)
            .eventFor(failedRequest(Json{{"password", "pw-1"}}, QStringLiteral(R"({"refresh_token": "rt-1"})"), {}));
    EXPECT_EQ((*event.request)["data"], R"({"password":"******"})");
    EXPECT_EQ((*event.response)["data"], R"({"refresh_token":"******"})");
    EXPECT_EQ(event.exceptionValue, "Failed POST http://127.0.0.1:9/api/x,  status code: 500");
}

TEST(ErrorTrackingDsn, DerivesTheStoreEndpoint) {
    struct Case {
        QString dsn;
        std::optional<QString> store;
    };
    for (const Case& c : {Case{"https://key@errors.example.com/42", "https://errors.example.com/api/42/store/"},
                          Case{"http://key:secret@127.0.0.1:9000/base/7", "http://127.0.0.1:9000/base/api/7/store/"},
                          Case{"", std::nullopt}, Case{"https://errors.example.com/42", std::nullopt},
                          Case{"https://key@errors.example.com/", std::nullopt}, Case{"ftp://key@h/1", std::nullopt}}) {
        const auto dsn = ErrorTrackingDsn::parse(c.dsn);
        EXPECT_EQ(dsn.has_value(), c.store.has_value()) << c.dsn.toStdString();
        if (dsn && c.store) {
            EXPECT_EQ(dsn->storeUrl.toString(), *c.store);
        }
    }
    EXPECT_EQ(ErrorTrackingDsn::parse("http://key:secret@127.0.0.1:9000/base/7")->secretKey, "secret");
}

TEST(SerialQueue, TurnsFollowArrivalOrderAndWaitForThePreviousOne) {
    SerialQueue queue;
    QStringList journal;
    std::vector<std::function<void()>> finishers;
    const auto worker = [&](QString name) -> QCoro::Task<void> {
        const auto turn = co_await queue.enter();
        journal << name + " starts";
        Promise<Unit> done;
        finishers.push_back([done]() mutable { done.resolve(Unit{}); });
        co_await done;
        journal << name + " ends";
    };
    auto a = worker(QStringLiteral("a"));
    auto b = worker(QStringLiteral("b"));
    auto c = worker(QStringLiteral("c"));
    EXPECT_EQ(journal, QStringList{"a starts"});
    finishers.at(0)();
    EXPECT_EQ(journal, (QStringList{"a starts", "a ends", "b starts"}));
    finishers.at(1)();
    finishers.at(2)();
    EXPECT_EQ(journal, (QStringList{"a starts", "a ends", "b starts", "b ends", "c starts", "c ends"}));
    EXPECT_FALSE(queue.isBusy());
}

TEST(AlertPresenter, ShowsTheAlertAsAToastUntilTheAlertScreenExists) {
    test::TestServices services(true);
    service<AlertPresenter>()->showAlert(QStringLiteral("Не удалось"), true, QStringLiteral("debug detail"));
    auto flushbar = service<ToolsFlushbar>();
    EXPECT_TRUE(flushbar->shown());
    EXPECT_EQ(flushbar->text(), "Не удалось");
    EXPECT_EQ(flushbar->color(), AppSupport::color_flushbar_error);
}

} // namespace
} // namespace gs
