/*
 * Turns an eligible 401 into a repeated request with a newer token. onError waits for its turn on
 * the shared AuthSession, then compares the token the request was sent with to the one held now. A
 * differing token is used at once, while an unchanged one is renewed first. Both paths end in
 * retry, which sends a copy through the retry client. A result of none leaves the failure in
 * `error` for the caller.
 */
#include "app/api/RefreshTokenInterceptor.h"

#include "app/api/AuthSession.h"
#include "platform/ErrorTracker.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/logger/Logger.h"
#include "support/tools/ErrorDescription.h"

namespace gs {

namespace {

const QString kAuthorization = QStringLiteral("Authorization");

void debug(const QString& text, const std::optional<QString>& error = std::nullopt) {
    if (Logger* logger = sharedLogger())
        logger->log(LogLevel::Debug, QStringLiteral("[RefreshTokenInterceptor] ") + text, error);
}

} // namespace

QCoro::Task<std::optional<HttpResponse>> RefreshTokenInterceptor::onError(HttpError& error) {
    const HttpRequestOptions& request = error.request();
    // The test for a response must precede the status test, which dereferences it. Requests
    // flagged public or ignoreTokenError leave here without waiting for a turn.
    if (request.extraFlag(QStringLiteral("public")) || request.extraFlag(QStringLiteral("ignoreTokenError")) ||
        !error.response() || error.response()->statusCode != 401)
        co_return std::nullopt;

    auto auth = service<AuthSession>();
    // Taken before the wait: a refusal that happens while this request queues must count as later
    // than its mark. Taken after the wait, the mark would miss it.
    const quint64 mark = auth->refusalMark();
    // Held in a local until the coroutine ends, so the renewal and the repeated request both
    // finish before it is destroyed.
    const auto turn = co_await auth->renewalTurn();

    const QString url = request.uri().toString();
    debug(QStringLiteral("on error ") + url);
    const std::optional<QString> sent = request.header(kAuthorization);
    const std::optional<QString> bearer = auth->bearer();
    // Sent with "Bearer A" while "Bearer B" is now held: another turn has replaced the token, so
    // the request is repeated with B and no grant is spent.
    if (bearer && sent != bearer) {
        debug(QStringLiteral("Repeat request on error, because token changed ") + url);
        co_return co_await retry(error, bearer);
    }
    if (!bearer) co_return std::nullopt;
    if (auth->isRefusedSince(mark, sent)) {
        // The grant for this token was refused while this failure waited; one refusal ends the
        // session once, so no second grant is tried.
        debug(QStringLiteral("Failed refresh token ") + url);
        co_return std::nullopt;
    }

    debug(QStringLiteral("Try refresh token on error ") + url);
    std::optional<AuthData> renewed;
    // A catch block cannot contain co_await, so the exception is kept here and the later retry
    // runs outside the handler.
    std::exception_ptr renewalFailure;
    try {
        renewed = co_await auth->renewToken();
    } catch (...) {
        renewalFailure = std::current_exception();
    }
    if (renewed) {
        debug(QStringLiteral("Repeat request after refresh token ") + url);
        co_return co_await retry(error, QStringLiteral("Bearer ") + renewed->access_token);
    }

    debug(QStringLiteral("Failed refresh token"), QString::fromUtf8(error.what()));
    // Read again because the held token can change while the renewal is awaited; the earlier
    // `bearer` may be stale.
    const std::optional<QString> now = auth->bearer();
    if (now != sent) {
        debug(QStringLiteral("Repeat request on error after failed refresh, because token changed ") + url);
        co_return co_await retry(error, now);
    }
    debug(QStringLiteral("Failed refresh token ") + url);
    const auto* httpFailure = errorAs<HttpError>(renewalFailure);
    if (httpFailure && !httpFailure->response())
        m_failedRequest.onError(error);
    else
        service<ErrorTracker>()->captureException(renewalFailure);
    co_return std::nullopt;
}

QCoro::Task<std::optional<HttpResponse>> RefreshTokenInterceptor::retry(HttpError& error,
                                                                        const std::optional<QString>& authorization) {
    // A copy, so `error` keeps the original request and failure unless the repeat fails too.
    HttpRequestOptions repeated = error.request();
    repeated.setHeader(kAuthorization, authorization);
    std::optional<HttpError> failure;
    try {
        // An exception other than HttpError leaves `error` untouched and propagates to the caller.
        co_return co_await m_retryClient->fetch(std::move(repeated));
    } catch (const HttpError& e) {
        failure = e;
    }
    error = *failure;
    co_return std::nullopt;
}

} // namespace gs
