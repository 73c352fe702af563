/*
 * Sends the connect and task calls of a terminal component over one HttpClient built in the
 * constructor. Both calls follow the same path: fill HttpRequestOptions, await fetch, then parse
 * the body into the response model. RefreshTokenInterceptor sits on that client, so a 401 can be
 * renewed and repeated before the caller sees a result.
 */
#include "app/api/TerminalsRestClient.h"

#include "app/api/ApiClientSetup.h"
#include "app/api/RefreshTokenInterceptor.h"
#include "app/api/ResponseParsing.h"
#include "platform/rest/CompactLogInterceptor.h"
#include "platform/rest/HttpClientBuilder.h"

namespace gs {

// The lambda captures retryClient by value, and the interceptor it creates shares ownership, so
// the retry client lives as long as the interceptor does.
TerminalsRestClient::TerminalsRestClient(QString baseUrl) : m_baseUrl(std::move(baseUrl)) {
    auto retryClient = ApiClientSetup::instanceRetryClient();
    m_client = HttpClientBuilder::instanceClient(
        [retryClient](HttpClient& client) {
            client.addInterceptor(std::make_shared<CompactLogInterceptor>());
            client.addInterceptor(std::make_shared<RefreshTokenInterceptor>(retryClient));
        },
        ApiClientSetup::configureAuthorizedRequest, HttpClientBuilder::LogType::none);
}

// Both ids go through pathSegment before they are joined into the path. With ids t1 and c1 that it
// leaves unchanged, the result is /api/v1/terminals/t1/components/c1, to which the callers add
// /connect or /tasks.
QString TerminalsRestClient::componentPath(const QString& terminalId, const QString& componentKey) const {
    return QStringLiteral("/api/v1/terminals/") + ApiClientSetup::pathSegment(terminalId) +
           QStringLiteral("/components/") + ApiClientSetup::pathSegment(componentKey);
}

// Arguments are taken by value so the coroutine owns them across the await. A failed fetch or an
// unreadable body reaches the caller as an exception.
QCoro::Task<ConnectResponse> TerminalsRestClient::sendConnect(QString componentKey, ConnectData data,
                                                              QString terminalId) {
    HttpRequestOptions options;
    options.method = "PUT";
    options.baseUrl = m_baseUrl;
    options.path = componentPath(terminalId, componentKey) + QStringLiteral("/connect");
    options.setHeader(QStringLiteral("content-type"), QStringLiteral("application/json"));
    options.data = data.toJson();
    const HttpResponse response = co_await m_client->fetch(std::move(options));
    co_return parseResponse<ConnectResponse>(response);
}

QCoro::Task<TaskResponse> TerminalsRestClient::sendTask(QString componentKey, TaskData data, std::optional<bool> sync,
                                                        QString terminalId) {
    HttpRequestOptions options;
    options.method = "POST";
    options.baseUrl = m_baseUrl;
    options.path = componentPath(terminalId, componentKey) + QStringLiteral("/tasks");
    // Three cases: none sends no parameter, while false is sent explicitly as sync=false.
    if (sync)
        options.queryParameters.emplace_back(QStringLiteral("sync"),
                                             *sync ? QStringLiteral("true") : QStringLiteral("false"));
    options.setHeader(QStringLiteral("content-type"), QStringLiteral("application/json"));
    options.data = data.toJson();
    const HttpResponse response = co_await m_client->fetch(std::move(options));
    co_return parseResponse<TaskResponse>(response);
}

} // namespace gs
