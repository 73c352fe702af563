/*
 * Fetches an access token by posting a password grant to the realm's token endpoint and parsing
 * the answer into AuthData.
 */
#include "app/api/AuthRestClient.h"

#include "app/api/ResponseParsing.h"
#include "platform/rest/HttpClientBuilder.h"

namespace gs {

// Built without interceptors or a request hook of its own, so the bearer header and token renewal
// of the other clients are not set up for the token request itself.
AuthRestClient::AuthRestClient(QString baseUrl)
    : m_baseUrl(std::move(baseUrl)), m_client(HttpClientBuilder::instanceClient({}, {})) {}

QCoro::Task<AuthData> AuthRestClient::getToken(QString password, QString realm, QString username) {
    HttpRequestOptions options;
    options.method = "POST";
    options.baseUrl = m_baseUrl;
    options.path = QStringLiteral("/realms/") + realm + QStringLiteral("/protocol/openid-connect/token");
    options.setHeader(QStringLiteral("content-type"), QStringLiteral("application/x-www-form-urlencoded"));
    options.data =
        Json{{"grant_type", "password"}, {"client_id", "services-cli"}, {"username", username}, {"password", password}};
    const HttpResponse response = co_await m_client->fetch(std::move(options));
    co_return parseResponse<AuthData>(response);
}

} // namespace gs
