#pragma once

#include "app/api/models/AuthData.h"
#include "platform/HttpClient.h"

#include <QCoroTask>

#include <memory>

namespace gs {

// The auth service's OpenID Connect token endpoint.
class AuthRestClient {
public:
    explicit AuthRestClient(QString baseUrl);

    // A password grant for the service account.
    QCoro::Task<AuthData> getToken(QString password, QString realm, QString username);

private:
    QString m_baseUrl;
    std::shared_ptr<HttpClient> m_client;
};

} // namespace gs
