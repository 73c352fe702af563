/*
 * Sends requests with a stale token and checks how the 401 is settled: requests that fail together
 * share one grant and are repeated with the new token, while a failed grant or a second 401 ends
 * the session where session handling is on. Ending it clears the token in ServiceAuth and the
 * payload in ServicePayloads, the two pieces of state checked here. Tests therefore set the token,
 * the payload and the auth answer before sending. The ServiceAuth tests call that service
 * directly, for grants and for tokens kept in storage.
 */
#include "app/api/PayloadsRestClient.h"
#include "app/api/Request.h"
#include "app/api/TerminalsRestClient.h"
#include "app/services/ServiceAuth.h"
#include "app/services/ServicePayloads.h"
#include "config/ConfigProduct.h"
#include "platform/rest/RequestCanceledError.h"
#include "support/backend/Backend.h"
#include "support/storage/StorageKeys.h"
#include "support/storage/ToolsStorage.h"
#include "support/tools/ErrorDescription.h"
#include "support/ui/ToolsProgressIndicator.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

using test::Backend;

// Compares the whole header value, so requests with another token or none are left out. This tells
// repeats apart from first tries.
int requestsWith(const sim::FakeServer& server, const QString& token) {
    return static_cast<int>(std::count_if(server.requests().begin(), server.requests().end(), [&](const auto& r) {
        return r.header("Authorization") == "Bearer " + token.toUtf8();
    }));
}

TaskData subscribeTask() {
    return TaskData{
        QStringLiteral("guest_screen_subscribe"), 60,
        TaskPayload{QStringLiteral("display-1"), QStringLiteral("Экран"), QStringLiteral("guest-screen-app")}};
}

// Stores a payload so that a test can see whether the session was ended: payload() is set until
// then and empty afterwards.
void pair() { service<ServicePayloads>()->setData(RootPayload::fromJson(test::samplePayload(QStringLiteral("t-1")))); }

TEST(TokenRenewal, TwoRequestsFailingTogetherShareOneGrantAndAreBothRepeated) {
    Backend backend;
    backend.holdStaleToken();
    backend.auth.setDelay(std::chrono::milliseconds(200)); // both 401s arrive while the grant is running
    auto terminals = service<TerminalsRestClient>();

    Request<ConnectResponse> first(
        terminals->sendConnect(QStringLiteral("guest-screen-app"), ConnectData{}, QStringLiteral("display-1")));
    Request<TaskResponse> second(
        terminals->sendTask(QStringLiteral("guest-screen-app"), subscribeTask(), true, QStringLiteral("display-1")));
    // Both are sent before either is awaited. Awaited one by one, the second would start with the
    // renewed token and never meet a 401.
    auto firstSent = first.send();
    auto secondSent = second.send();
    const auto firstOutcome = test::await(std::move(firstSent));
    const auto secondOutcome = test::await(std::move(secondSent));

    EXPECT_FALSE(firstOutcome.isError);
    EXPECT_FALSE(secondOutcome.isError);
    EXPECT_EQ(backend.auth.grantCount(), 1);
    ASSERT_TRUE(service<ServiceAuth>()->authData());
    const QString renewed = service<ServiceAuth>()->authData()->access_token;
    EXPECT_EQ(renewed, backend.auth.accessToken());
    // Two first tries answered with 401 plus two repeats; only the repeats carry the renewed
    // token.
    EXPECT_EQ(backend.terminals.requests().size(), 4u);
    EXPECT_EQ(requestsWith(backend.terminals, renewed), 2);
    EXPECT_TRUE(backend.alerts->alerts.empty());
    // The requests come back by different routes: one is repeated after the refresh, the other
    // because it finds that the token has changed since it was sent.
    EXPECT_TRUE(backend.services.log().contains("[RefreshTokenInterceptor] Repeat request after refresh token"));
    EXPECT_TRUE(
        backend.services.log().contains("[RefreshTokenInterceptor] Repeat request on error, because token changed"));
}

TEST(TokenRenewal, A401StormAcrossBothClientsSharesOneGrantAndARefusalEndsTheSessionOnce) {
    struct Case {
        const char* name;
        bool grantRefused;
    };
    for (const Case c : {Case{"grant issued", false}, Case{"grant refused", true}}) {
        SCOPED_TRACE(c.name);
        Backend backend;
        backend.holdStaleToken();
        pair();
        // Lets the repeated payload requests succeed in the case where the grant is issued.
        backend.payloads.addPayload(QStringLiteral("111"), test::samplePayload(QStringLiteral("t-1")));
        // Every 401 arrives while the first grant is running.
        if (c.grantRefused)
            backend.auth.script(
                sim::FakeResponse::json(401, Json{{"error", "invalid_grant"}}, std::chrono::milliseconds(300)));
        else
            backend.auth.setDelay(std::chrono::milliseconds(300));

        auto terminals = service<TerminalsRestClient>();
        auto payloads = service<PayloadsRestClient>();
        Request<ConnectResponse> connect(
            terminals->sendConnect(QStringLiteral("guest-screen-app"), ConnectData{}, QStringLiteral("display-1")));
        Request<TaskResponse> task(terminals->sendTask(QStringLiteral("guest-screen-app"), subscribeTask(), true,
                                                       QStringLiteral("display-1")));
        Request<RootPayload> payload(payloads->getPayload(QStringLiteral("111")));
        Request<RootPayload> again(payloads->getPayload(QStringLiteral("111")));
        // All four must be under way before the first await, or the later ones would miss the
        // running grant.
        auto connectSent = connect.send();
        auto taskSent = task.send();
        auto payloadSent = payload.send();
        auto againSent = again.send();
        const bool failed[] = {test::await(std::move(connectSent)).isError, test::await(std::move(taskSent)).isError,
                               test::await(std::move(payloadSent)).isError, test::await(std::move(againSent)).isError};

        EXPECT_EQ(backend.auth.requests().size(), 1u); // one grant, issued or refused
        // The four share the grant's fate: all succeed when it is issued and all fail when it is
        // refused.
        for (const bool isError : failed) EXPECT_EQ(isError, c.grantRefused);
        // Four requests fail, but the user is told once.
        EXPECT_EQ(backend.alerts->messages().count(QStringLiteral("Не удалось войти в аккаунт")),
                  c.grantRefused ? 1 : 0);
        // Clearing the payload logs this line, so counting it shows how many times the session was
        // ended.
        EXPECT_EQ(backend.services.log().lines.filter(QStringLiteral("[ServicePayloads.setData] Вызван null")).size(),
                  c.grantRefused ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(service<ServiceAuth>()->authData()), !c.grantRefused);
    }
}

TEST(TokenRenewal, ARepeatedRequestFailingWith401AgainEndsTheSession) {
    Backend backend;
    backend.holdStaleToken();
    pair();
    // Two answers are needed: the first starts the renewal, the second meets the repeat that
    // carries the new token.
    backend.payloads.script(sim::FakeResponse::json(401, Json{{"detail", "Not authenticated"}}));
    backend.payloads.script(sim::FakeResponse::json(401, Json{{"detail", "Not authenticated"}}));

    Request<RootPayload> request(service<PayloadsRestClient>()->getPayload(QStringLiteral("111")));
    const auto outcome = test::await(request.send());

    ASSERT_TRUE(outcome.apiError);
    EXPECT_EQ(outcome.apiError->response().statusCode, 401);
    EXPECT_EQ(backend.auth.grantCount(), 1);
    // The first try and one repeat. A second 401 is final, which keeps a server that rejects every
    // token from causing an endless loop.
    EXPECT_EQ(backend.payloads.requests().size(), 2u);
    // value(0) yields an empty text when there is no alert, so a missing one fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(backend.alerts->messages().value(0), "Не удалось войти в аккаунт");
    EXPECT_FALSE(service<ServiceAuth>()->authData());
    EXPECT_FALSE(service<ServicePayloads>()->payload());
}

TEST(TokenRenewal, AFailedRenewalKeepsTheOldTokenUntilThePipelineEndsTheSession) {
    struct Case {
        const char* name;
        bool authAnswers401; // otherwise the auth service is unreachable
        // Becomes the first flag of RequestOptions; when false, the failure reaches the caller and
        // the session is left alone.
        bool autoCatch;
    };
    for (const Case c : {Case{"grant refused", true, false}, Case{"auth down", false, false},
                         Case{"grant refused", true, true}, Case{"auth down", false, true}}) {
        SCOPED_TRACE(std::string(c.name) + (c.autoCatch ? ", session handling" : ", no session handling"));
        Backend backend;
        if (!c.authAnswers401) {
            // Only the auth address is made unreachable. The payloads address stays that of the
            // fake server, so the 401 that starts the renewal still arrives.
            InstallationSettings settings;
            settings.home = backend.services.home();
            settings.authBaseUrl = QStringLiteral("http://127.0.0.1:1");
            settings.payloadsBaseUrl = backend.payloads.baseUrl();
            settings.authPassword = Backend::kPassword;
            // The existing Config is removed first, so that its replacement is the one registered.
            backend.services.registry().unregister<Config>();
            backend.services.registry().registerSingleton<Config>(std::make_shared<ConfigProduct>(settings));
        } else {
            backend.auth.script(sim::FakeResponse::json(401, Json{{"error", "invalid_grant"}}));
        }
        backend.holdStaleToken();
        pair();

        Request<RootPayload> request(service<PayloadsRestClient>()->getPayload(QStringLiteral("111")),
                                     RequestOptions{c.autoCatch, true});
        const auto outcome = test::await(request.send());

        // The caller gets the original 401 in both cases, even when the renewal failed because
        // nothing answered.
        ASSERT_TRUE(outcome.apiError);
        EXPECT_EQ(outcome.apiError->response().statusCode, 401);
        // Without a new token there is nothing to repeat the request with.
        EXPECT_EQ(backend.payloads.requests().size(), 1u);
        EXPECT_TRUE(backend.services.log().contains("[RefreshTokenInterceptor] Failed refresh token " +
                                                    backend.payloads.baseUrl()));
        if (c.autoCatch) {
            EXPECT_EQ(backend.alerts->messages().value(0), "Не удалось войти в аккаунт");
            EXPECT_FALSE(service<ServiceAuth>()->authData());
            EXPECT_FALSE(service<ServicePayloads>()->payload());
        } else {
            // The failed renewal itself leaves the token in place; clearing it is the job of
            // session handling, which is off here. The old token and the payload must therefore
            // both survive.
            ASSERT_TRUE(service<ServiceAuth>()->authData());
            EXPECT_EQ(service<ServiceAuth>()->authData()->access_token, "stale-access-token");
            EXPECT_TRUE(service<ServicePayloads>()->payload());
        }
    }
}

// No token is set up here, so the request goes out without an Authorization header and there is
// nothing to renew.
TEST(TokenRenewal, A401WithoutATokenIsPassedOnWithoutAGrant) {
    Backend backend;
    pair();

    Request<RootPayload> request(service<PayloadsRestClient>()->getPayload(QStringLiteral("111")));
    const auto outcome = test::await(request.send());

    ASSERT_TRUE(outcome.apiError);
    EXPECT_EQ(outcome.apiError->response().statusCode, 401);
    EXPECT_EQ(backend.auth.grantCount(), 0);
    EXPECT_TRUE(backend.payloads.requests().front().header("Authorization").isEmpty());
    // Treated as an ordinary API error: the alert shows the server's own detail, not the text
    // about a failed login.
    EXPECT_EQ(backend.alerts->messages(), QStringList{"Not authenticated"});
    EXPECT_TRUE(service<ServicePayloads>()->payload()); // no token held: the session is not ended
}

TEST(ServiceAuth, GetNewTokenStoresTheGrantAndInitRestoresIt) {
    Backend backend;
    const AuthData data = test::await(service<ServiceAuth>()->getNewToken(false));
    EXPECT_EQ(data.access_token, backend.auth.accessToken());
    EXPECT_EQ(backend.auth.grantCount(), 1);
    EXPECT_TRUE(backend.services.log().contains("[ServiceAuth.setAuthData] Вызван {\"access_token\":\"******\""));

    // A separate instance, not the registered one, so its token can only have come from storage
    // through init().
    ServiceAuth restored;
    restored.init();
    ASSERT_TRUE(restored.authData());
    EXPECT_EQ(restored.authData()->toJson(), data.toJson());
}

TEST(ServiceAuth, AFailedGrantFailsWithTheRequestErrorAndShowsNothing) {
    Backend backend;
    backend.auth.script(sim::FakeResponse::json(401, Json{{"error", "invalid_grant"}}));
    try {
        test::await(service<ServiceAuth>()->getNewToken(false));
        // Reached only if nothing was thrown, since a grant that succeeds would otherwise pass
        // unnoticed.
        FAIL() << "the grant did not fail";
    } catch (const RequestException& e) {
        EXPECT_EQ(e.response().statusCode, 401);
    }
    EXPECT_FALSE(service<ServiceAuth>()->authData());
    // The error goes to whoever asked for the token, and showing it is left to them.
    EXPECT_TRUE(backend.alerts->alerts.empty());
}

TEST(ServiceAuth, ACancelledGrantFailsAsSkippedAndKeepsNoToken) {
    Backend backend;
    backend.auth.setDelay(std::chrono::milliseconds(200));
    // The grant takes 200 ms, so the cancel on the next line comes while it is still pending. The
    // tests above pass false and never touch the overlay.
    auto pending = service<ServiceAuth>()->getNewToken(true);
    service<ToolsProgressIndicator>()->userCancel();
    // Has its own exception type, so a caller can tell a cancel from a refused grant, which throws
    // RequestException.
    EXPECT_THROW(test::await(std::move(pending)), RequestCanceledError);
    EXPECT_FALSE(service<ServiceAuth>()->authData());
}

TEST(ServiceAuth, IsContainsTokenLooksAtBothTokens) {
    struct Case {
        QString access;
        QString refresh;
        bool contains;
    };
    Backend backend;
    auto auth = service<ServiceAuth>();
    // Before any auth data is set, the answer is false as well.
    EXPECT_FALSE(auth->isContainsToken());
    // One non-empty token of either kind is enough; data with both empty counts as holding none.
    for (const Case& c : {Case{"a", "", true}, Case{"", "r", true}, Case{"", "", false}}) {
        AuthData data;
        data.access_token = c.access;
        data.refresh_token = c.refresh;
        auth->setAuthData(data);
        EXPECT_EQ(auth->isContainsToken(), c.contains) << c.access.toStdString() << "/" << c.refresh.toStdString();
    }
}

TEST(ServiceAuth, AnUnreadableStoredTokenCountsAsNone) {
    Backend backend;
    // Valid JSON of the wrong shape: access_token is an object where a text is expected, so
    // decoding fails and not parsing.
    service<ToolsStorage>()->putString(
        QString::fromLatin1(StorageKeys::authData),
        QStringLiteral(R"({"access_token": {"nested": "secret-r"}, "refresh_token": "r"})"));
    ServiceAuth auth;
    // Must not throw: a bad stored value leaves the service without a token, just as if nothing
    // had been saved.
    auth.init();
    EXPECT_FALSE(auth.authData());
    EXPECT_TRUE(backend.services.log().contains("Stored auth data is unreadable, treated as absent"));
    // The log reports the problem without quoting the stored value.
    EXPECT_FALSE(backend.everythingRecorded().contains("secret-r"));
}

} // namespace
} // namespace gs
