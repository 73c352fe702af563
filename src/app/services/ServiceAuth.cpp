/*
 * Keeps one token record in memory and mirrors it to storage: init() reads it back, setAuthData()
 * writes both. A request that needs a renewal takes refusalMark() when it fails, waits for
 * renewalTurn(), asks isRefusedSince(), and only then calls renewToken(), which runs the grant in
 * getNewToken() and records a failure.
 */
#include "app/services/ServiceAuth.h"

#include "app/api/AuthRestClient.h"
#include "app/api/Request.h"
#include "app/services/ServicePayloads.h"
#include "config/Config.h"
#include "platform/rest/ApiUnknownError.h"
#include "platform/rest/CredentialMask.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/storage/StorageKeys.h"
#include "support/storage/ToolsStorage.h"

namespace gs {

void ServiceAuth::init() {
    const auto stored = service<ToolsStorage>()->getStringNullable(QString::fromLatin1(StorageKeys::authData));
    if (!stored) return;
    try {
        m_authData = AuthData::fromJson(parseJson(stored->toUtf8()));
    } catch (const JsonError& e) {
        // Treated as no token: the next check asks for a new one, whose answer overwrites the record.
        logE(QStringLiteral("Stored auth data is unreadable, treated as absent"),
             toQString(CredentialMask::jsonError(e).what()));
        m_authData.reset();
    }
}

bool ServiceAuth::isContainsToken() const {
    // Either token is enough; a record whose two texts are both empty counts as no token.
    return m_authData && (!m_authData->access_token.isEmpty() || !m_authData->refresh_token.isEmpty());
}

std::optional<QString> ServiceAuth::bearer() const {
    if (!m_authData) return std::nullopt;
    return QStringLiteral("Bearer ") + m_authData->access_token;
}

bool ServiceAuth::isRefusedSince(quint64 mark, const std::optional<QString>& authorization) const {
    // With a mark of 3 and m_refusals at 4, a renewal has failed since, but it concerns this
    // request only if it was to replace the very bearer the request was sent with. Only the latest
    // refused bearer is remembered.
    return m_refusals > mark && m_refusedBearer == authorization;
}

QCoro::Task<AuthData> ServiceAuth::renewToken() {
    auto self = shared_from_this(); // a pending grant keeps its service alive
    // Taken before the grant, because m_authData can change while this coroutine is suspended and
    // a refusal must name the token held at the start.
    const std::optional<QString> replaced = bearer();
    try {
        co_return co_await getNewToken(false);
    } catch (...) {
        // The count only grows, so a mark taken before this failure stays below it.
        ++m_refusals;
        m_refusedBearer = replaced;
        throw;
    }
}

QCoro::Task<AuthData> ServiceAuth::getNewToken(bool withProgress) {
    auto self = shared_from_this(); // a pending grant keeps its service alive
    auto config = service<Config>();
    Request<AuthData> request(
        service<AuthRestClient>()->getToken(config->authPassword(), config->authRealm(), config->authUsername()),
        RequestOptions{false, false});
    std::optional<AuthData> result;
    std::exception_ptr failure;
    // The callbacks write into locals of this coroutine, which live on while send() is awaited.
    // The token is stored here, so it is already in place when the caller resumes.
    request.onResponse([this, &result](const AuthData& data) {
        setAuthData(data);
        result = data;
    });
    request.onFinishWithError([&failure](const ResponseDetails<AuthData>& outcome) {
        // The first error present wins, in the order API, network, other. With none set, an
        // ApiUnknownError gives the rethrow below something to throw.
        if (outcome.apiError)
            failure = std::make_exception_ptr(*outcome.apiError);
        else if (outcome.networkError)
            failure = outcome.networkError;
        else if (outcome.otherError)
            failure = outcome.otherError;
        else
            failure = std::make_exception_ptr(ApiUnknownError(QStringLiteral("Failed auth.getToken")));
    });
    if (withProgress) request.withProgressDialog();

    const auto outcome = co_await request.send();
    if (result) co_return *result;
    // A cancelled overlay runs no callback: the outcome's own "Was Skip" error is the failure.
    std::rethrow_exception(failure ? failure : outcome.otherError);
}

void ServiceAuth::setAuthData(const std::optional<AuthData>& data) {
    // Only the masked JSON goes to the log. Storage gets the full record, since init() restores
    // the token from it.
    logI(QStringLiteral("Вызван ") +
         (data ? toQString(CredentialMask::json(data->toJson()).dump()) : QStringLiteral("null")));
    m_authData = data;
    auto storage = service<ToolsStorage>();
    if (data)
        storage->putString(QString::fromLatin1(StorageKeys::authData), toQString(data->toJson().dump()));
    else
        storage->remove(QString::fromLatin1(StorageKeys::authData));
}

void ServiceAuth::clearApp() {
    clear();
    service<ServicePayloads>()->clear();
}

} // namespace gs
