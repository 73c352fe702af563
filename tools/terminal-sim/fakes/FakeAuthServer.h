#pragma once

#include "terminal-sim/fakes/FakeServer.h"

#include <QStringList>

namespace gs::sim {

// The auth service's OpenID Connect token endpoint: a password grant for one account issues a new
// token, which the services that check tokens accept from then on.
class FakeAuthServer final : public FakeServer {
public:
    FakeAuthServer(QString realm, QString username, QString password);

    // Token requests received, answered or not.
    int grantCount() const { return m_grantCount; }
    // The newest access token; empty before the first grant.
    QString accessToken() const { return m_accessTokens.isEmpty() ? QString() : m_accessTokens.last(); }
    // Issues a token as a grant would, without a request (a token held from an earlier run).
    Json issueToken();
    bool acceptsAuthorization(const QByteArray& header) const;

protected:
    FakeResponse answer(const FakeRequest& request) override;

private:
    QString m_realm;
    QString m_username;
    QString m_password;
    int m_grantCount = 0;
    int m_issued = 0;
    QStringList m_accessTokens;
};

} // namespace gs::sim
