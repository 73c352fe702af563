/*
 * Loads a payload by its code, with the bearer token added to the request and a token renewal step
 * in the client.
 */
#include "app/api/PayloadsRestClient.h"

#include "app/api/ApiClientSetup.h"
#include "app/api/RefreshTokenInterceptor.h"
#include "app/api/ResponseParsing.h"
#include "platform/rest/HttpClientBuilder.h"

namespace gs {

PayloadsRestClient::PayloadsRestClient(QString baseUrl) : m_baseUrl(std::move(baseUrl)) {
    auto retryClient = ApiClientSetup::instanceRetryClient();
    m_client = HttpClientBuilder::instanceClient(
        [retryClient](HttpClient& client) {
            // Placed ahead of the interceptors already present. It repeats requests through the
            // separate retry client, which is not given this interceptor, so a repeat does not
            // start another renewal.
            client.insertInterceptor(0, std::make_shared<RefreshTokenInterceptor>(retryClient));
        },
        ApiClientSetup::configureAuthorizedRequest);
}

QCoro::Task<RootPayload> PayloadsRestClient::getPayload(QString code) {
    HttpRequestOptions options;
    options.baseUrl = m_baseUrl;
    // An empty, "." or ".." code throws here, before anything is sent.
    options.path = QStringLiteral("/api/v1/payload/") + ApiClientSetup::pathSegment(code);
    const HttpResponse response = co_await m_client->fetch(std::move(options));
    co_return parseResponse<RootPayload>(response);
}

} // namespace gs
