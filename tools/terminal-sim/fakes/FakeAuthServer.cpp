/*
 * Answers password grants and remembers every access token it issues, so that other fakes can
 * check a request's bearer header against the list. Tokens handed out by issueToken directly count
 * just the same.
 */
#include "terminal-sim/fakes/FakeAuthServer.h"

namespace gs::sim {

FakeAuthServer::FakeAuthServer(QString realm, QString username, QString password)
    : m_realm(std::move(realm)), m_username(std::move(username)), m_password(std::move(password)) {}

Json FakeAuthServer::issueToken() {
    // Raised first, so numbering starts at 1: the first call gives "access-token-1",
    // "refresh-token-1" and "session-1".
    ++m_issued;
    m_accessTokens << QStringLiteral("access-token-%1").arg(m_issued);
    return Json{{"access_token", m_accessTokens.last().toStdString()},
                {"expires_in", 300},
                {"refresh_expires_in", 1800},
                {"refresh_token", QStringLiteral("refresh-token-%1").arg(m_issued).toStdString()},
                {"token_type", "Bearer"},
                {"not-before-policy", 0},
                {"session_state", QStringLiteral("session-%1").arg(m_issued).toStdString()},
                {"scope", "profile email"}};
}

// Tokens are never dropped from the list, so an older one is still accepted after a newer grant,
// whatever "expires_in" says.
bool FakeAuthServer::acceptsAuthorization(const QByteArray& header) const {
    if (!header.startsWith("Bearer ")) return false;
    return m_accessTokens.contains(QString::fromUtf8(header.mid(7)));
}

FakeResponse FakeAuthServer::answer(const FakeRequest& request) {
    const QByteArray path = "/realms/" + m_realm.toUtf8() + "/protocol/openid-connect/token";
    if (request.method != "POST" || request.path != path) return FakeResponse::json(404, Json{{"error", "Not found"}});
    // Counted before the fields are checked, so refused grants count too, but requests with
    // another path or method don't.
    ++m_grantCount;
    const QUrlQuery form = request.form();
    const auto field = [&](const char* name) {
        // Fully decoded, so a percent-encoded password compares equal to the plain one.
        return form.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
    };
    if (field("grant_type") != QLatin1String("password") || field("client_id") != QLatin1String("services-cli"))
        return FakeResponse::json(400, Json{{"error", "unsupported_grant_type"}});
    if (field("username") != m_username || field("password") != m_password)
        return FakeResponse::json(401,
                                  Json{{"error", "invalid_grant"}, {"error_description", "Invalid user credentials"}});
    return FakeResponse::json(200, issueToken());
}

} // namespace gs::sim
