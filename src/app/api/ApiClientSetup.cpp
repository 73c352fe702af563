#include "app/api/ApiClientSetup.h"

#include "app/api/AuthSession.h"
#include "platform/rest/CompactLogInterceptor.h"
#include "platform/rest/HttpClientBuilder.h"
#include "support/di/ServiceRegistry.h"

#include <QUrl>

#include <stdexcept>

namespace gs {

void ApiClientSetup::configureAuthorizedRequest(HttpRequestOptions& options) {
    if (options.extra.contains(QStringLiteral("not_auth"))) return;
    if (const auto bearer = service<AuthSession>()->bearer())
        options.setHeader(QStringLiteral("Authorization"), *bearer);
}

std::shared_ptr<HttpClient> ApiClientSetup::instanceRetryClient() {
    return HttpClientBuilder::instanceClient(
        [](HttpClient& client) { client.addInterceptor(std::make_shared<CompactLogInterceptor>()); },
        configureAuthorizedRequest, HttpClientBuilder::LogType::none);
}

QString ApiClientSetup::pathSegment(const QString& value) {
    // "." and ".." stay dot segments even percent-encoded (URLs treat %2E as a dot), and an empty
    // segment names the collection: each would send the token to another path, so none is sent.
    if (value.isEmpty() || value == QLatin1String(".") || value == QLatin1String(".."))
        throw std::invalid_argument("a path segment cannot be empty, \".\" or \"..\"");
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace gs
