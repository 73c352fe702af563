/*
 * Runs the HTTP client against local servers that echo a request or follow a script, and checks
 * what is sent, what comes back and in which order interceptors see it. A request passes the
 * interceptors in the order they were added, goes out, and returns through their response hooks
 * or, on failure, their error hooks. Failures arrive as a thrown HttpError, which a helper turns
 * into a value. Traffic takes real time, while time limits follow the test services' clock, so a
 * 30-second limit passes without the wait.
 */
#include "platform/HttpClient.h"
#include "support/TestServices.h"
#include "terminal-sim/fakes/FakeServer.h"

#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace gs {
namespace {

// Answers every request with what it received.
class EchoServer final : public sim::FakeServer {
protected:
    // Scripted answers are used up first, in order; a request that none is left for gets this echo
    // with status 200.
    sim::FakeResponse answer(const sim::FakeRequest& request) override {
        return sim::FakeResponse::json(200, Json{{"method", request.method.toStdString()},
                                                 {"path", request.path.toStdString()},
                                                 {"query", request.query.toStdString()},
                                                 {"contentType", request.header("content-type").toStdString()},
                                                 {"body", request.body.toStdString()}});
    }
};

// Notes what it sees in a shared journal; optionally ends a failed request with its own response.
class JournalInterceptor final : public HttpInterceptor {
public:
    // The journal is held by reference and must outlive the client that owns the interceptor, so
    // the tests declare it before the client.
    JournalInterceptor(QString name, QStringList& journal, bool resolves = false)
        : m_name(std::move(name)), m_journal(journal), m_resolves(resolves) {}

    QCoro::Task<void> onRequest(HttpRequestOptions& options) override {
        m_journal << m_name + QStringLiteral(" request");
        // Appends the name to what earlier interceptors left, so A followed by B gives AB and
        // shows that one interceptor's changes reach the next.
        options.setHeader(QStringLiteral("X-Seen-By"),
                          options.header(QStringLiteral("X-Seen-By")).value_or("") + m_name);
        co_return;
    }
    QCoro::Task<void> onResponse(HttpResponse& response) override {
        m_journal << m_name + QStringLiteral(" response ") + QString::number(response.statusCode);
        co_return;
    }
    QCoro::Task<std::optional<HttpResponse>> onError(HttpError& error) override {
        m_journal << m_name + QStringLiteral(" error ") + HttpError::typeName(error.type());
        // An empty result hands the error to the next interceptor; a response ends the failure at
        // this one.
        if (!m_resolves) co_return std::nullopt;
        HttpResponse replacement;
        // No server in these tests sends 299, so a caller that sees it must have received this
        // replacement.
        replacement.statusCode = 299;
        replacement.request = error.request();
        co_return replacement;
    }

private:
    QString m_name;
    QStringList& m_journal;
    bool m_resolves;
};

HttpRequestOptions requestTo(const sim::FakeServer& server, const QString& path) {
    HttpRequestOptions options;
    options.baseUrl = server.baseUrl();
    options.path = path;
    return options;
}

// The test's coroutine keeps the failure, since waiting on a throwing task hangs.
HttpError failureOf(QCoro::Task<HttpResponse> task) {
    try {
        test::await(std::move(task));
    } catch (const HttpError& e) {
        return e;
    }
    // Reached when the request succeeded; with no error to return, throwing ends the test as
    // failed.
    throw std::logic_error("the request did not fail");
}

TEST(HttpClient, SendsJsonAndFormBodiesAndTheQuery) {
    test::TestServices services;
    EchoServer server;
    HttpClient client(service<Scheduler>());

    auto json = requestTo(server, QStringLiteral("/json"));
    json.method = "PUT";
    json.setHeader(QStringLiteral("content-type"), QStringLiteral("application/json"));
    // The same kind of data goes out as JSON here and as form fields below; the content-type
    // header makes the difference.
    json.data = Json{{"name", "Касса"}, {"n", 1}};
    json.queryParameters = {{QStringLiteral("sync"), QStringLiteral("true")}};
    const HttpResponse jsonAnswer = test::await(client.fetch(json));
    // A reference is enough while jsonAnswer lives. The form answer below is a temporary, so its
    // JSON is taken out by value.
    const Json& echoed = std::get<Json>(jsonAnswer.data);
    EXPECT_EQ(echoed["method"], "PUT");
    EXPECT_EQ(echoed["query"], "sync=true");
    // Non-ASCII text goes out as it is, not as escapes, and keys keep the order they were given
    // in: name before n.
    EXPECT_EQ(echoed["body"], R"({"name":"Касса","n":1})");

    auto form = requestTo(server, QStringLiteral("/form"));
    form.method = "POST";
    form.setHeader(QStringLiteral("content-type"), QStringLiteral("application/x-www-form-urlencoded"));
    form.data = Json{{"grant_type", "password"}, {"password", "a+b&c=d e?!"}};
    const Json formEcho = std::get<Json>(test::await(client.fetch(form)).data);
    const QUrlQuery fields(QString::fromStdString(formEcho["body"].get<std::string>()));
    // The password contains the form's own separators. Unescaped, it would split at the ampersand
    // into a+b and a further field c, giving three items instead of two.
    EXPECT_EQ(fields.queryItems(QUrl::FullyDecoded).size(), 2);
    EXPECT_EQ(fields.queryItemValue(QStringLiteral("grant_type")), "password");
    // QUrlQuery does not read a plus sign as a space, so the space must have been sent
    // percent-encoded for the texts to match.
    EXPECT_EQ(fields.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded), "a+b&c=d e?!");
    EXPECT_EQ(formEcho["contentType"], "application/x-www-form-urlencoded");
}

TEST(HttpClient, AnErrorStatusFailsWithTheResponseAndRunsErrorHooksInOrder) {
    test::TestServices services;
    EchoServer server;
    server.script(sim::FakeResponse::json(404, Json{{"detail", "Нет"}}));
    server.script(sim::FakeResponse::text(500, "plain failure"));
    QStringList journal;
    HttpClient client(service<Scheduler>());
    client.addInterceptor(std::make_shared<JournalInterceptor>(QStringLiteral("A"), journal));
    client.addInterceptor(std::make_shared<JournalInterceptor>(QStringLiteral("B"), journal));

    const HttpError notFound = failureOf(client.fetch(requestTo(server, QStringLiteral("/missing"))));
    EXPECT_EQ(notFound.type(), HttpError::Type::badResponse);
    ASSERT_TRUE(notFound.response());
    EXPECT_EQ(notFound.response()->statusCode, 404);
    EXPECT_EQ(std::get<Json>(notFound.response()->data)["detail"], "Нет");
    EXPECT_EQ(notFound.response()->header(QStringLiteral("Content-Type")), "application/json");
    EXPECT_EQ(notFound.request().header(QStringLiteral("X-Seen-By")), "AB");
    // Error hooks run in the order of adding, just as request hooks do, and no response hook runs
    // for an error status.
    EXPECT_EQ(journal, (QStringList{"A request", "B request", "A error badResponse", "B error badResponse"}));

    const HttpError plain = failureOf(client.fetch(requestTo(server, QStringLiteral("/broken"))));
    // The JSON answer was parsed, while this plain text one is kept as a string.
    EXPECT_EQ(std::get<QString>(plain.response()->data), "plain failure");

    // Drops the entries of both failed requests. The two scripted answers are spent as well, so
    // the next request gets the echo and its 200.
    journal.clear();
    EXPECT_EQ(test::await(client.fetch(requestTo(server, QStringLiteral("/ok")))).statusCode, 200);
    EXPECT_EQ(journal, (QStringList{"A request", "B request", "A response 200", "B response 200"}));
}

TEST(HttpClient, AnErrorHookCanEndTheRequestWithAResponse) {
    test::TestServices services;
    EchoServer server;
    server.script(sim::FakeResponse::json(401, Json::object()));
    QStringList journal;
    HttpClient client(service<Scheduler>());
    client.addInterceptor(std::make_shared<JournalInterceptor>(QStringLiteral("A"), journal, true));
    client.addInterceptor(std::make_shared<JournalInterceptor>(QStringLiteral("B"), journal));

    // A's response ends the failure: the caller gets 299 instead of an exception, B's error hook
    // is skipped, and no response hook sees the replacement.
    EXPECT_EQ(test::await(client.fetch(requestTo(server, QStringLiteral("/x")))).statusCode, 299);
    EXPECT_EQ(journal, (QStringList{"A request", "B request", "A error badResponse"}));
}

TEST(HttpClient, FailuresWithoutAResponseNameTheirKind) {
    test::TestServices services;
    HttpClient client(service<Scheduler>());

    quint16 closedPort = 0;
    {
        // The port is noted and then released when the server goes out of scope, so nothing
        // listens there when the request is sent.
        EchoServer gone;
        closedPort = gone.port();
    }
    HttpRequestOptions refused;
    refused.baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(closedPort);
    refused.path = QStringLiteral("/x");
    const HttpError connection = failureOf(client.fetch(refused));
    EXPECT_EQ(connection.type(), HttpError::Type::connectionError);
    EXPECT_FALSE(connection.response());
    EXPECT_FALSE(connection.message().isEmpty());

    // The server takes the request and never answers: a 30-second limit ends it. Qt 6.4 signals no
    // "request sent" for HTTP/1.1, so the silence counts against the connect limit there.
    EchoServer silent;
    silent.script(sim::FakeResponse::never());
    auto pending = client.fetch(requestTo(silent, QStringLiteral("/slow")));
    // The request travels in real time, so the clock may move only once the server has it; moved
    // sooner, the limit could pass before anything arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !silent.requests().empty(); }, 10000));
    // After 29999 ms the request is still pending, and one more, 30000 in all, ends it, which pins
    // the limit to the millisecond.
    services.advance(Milliseconds(29999));
    EXPECT_FALSE(pending.isReady());
    services.advance(Milliseconds(1));
    const HttpError timeout = failureOf(std::move(pending));
    EXPECT_TRUE(timeout.type() == HttpError::Type::connectionTimeout ||
                timeout.type() == HttpError::Type::receiveTimeout)
        << HttpError::typeName(timeout.type()).toStdString();
    EXPECT_FALSE(timeout.response());
    EXPECT_TRUE(timeout.message().endsWith("took longer than 30000 ms and was aborted."));
}

TEST(HttpClient, AnAnswerPastTheSizeLimitIsAbortedNotKept) {
    test::TestServices services;
    HttpClient client(service<Scheduler>());
    EchoServer server;
    // The limit is inclusive: 16777216 bytes, or 16 × 1024 × 1024, are accepted, and a single byte
    // more fails.
    for (const qint64 size : {HttpClient::kMaxAnswerBytes, HttpClient::kMaxAnswerBytes + 1}) {
        server.script(sim::FakeResponse::text(200, QByteArray(size, 'x')));
        auto request = client.fetch(requestTo(server, QStringLiteral("/big")));
        if (size <= HttpClient::kMaxAnswerBytes) {
            EXPECT_EQ(test::await(std::move(request)).statusCode, 200);
            continue;
        }
        // The server answered with status 200, yet the error carries no response, so the caller is
        // not handed a truncated answer.
        const HttpError error = failureOf(std::move(request));
        EXPECT_EQ(error.type(), HttpError::Type::unknown);
        EXPECT_FALSE(error.response());
        EXPECT_TRUE(error.message().contains(QStringLiteral("larger than 16777216 bytes"))) << error.what();
    }
}

} // namespace
} // namespace gs
