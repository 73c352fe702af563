/*
 * Logs each request, response and error of the HTTP pipeline as one compact line, and can hold
 * back chosen responses to imitate a slow server. Header and body texts of requests come from
 * CredentialMask. Request and response lines go through the tagged info helper, while errors go
 * straight to the logger. The slow-request settings are static, so one call to setSlowRequests
 * affects every instance.
 */
#include "support/rest/CompactLogInterceptor.h"

#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/logger/Logger.h"
#include "support/rest/CredentialMask.h"

namespace gs {

namespace {

QString s_slowUrlFragment;
int s_slowDelayMs = 0;

QString target(const HttpRequestOptions& request) {
    return QString::fromLatin1(request.method) + QLatin1Char(' ') + request.uri().toString();
}

QString body(const HttpData& data) { return CredentialMask::bodyText(data).value_or(QStringLiteral("null")); }

// Without a registered logger the line is dropped, unlike logI, which falls back to standard
// error.
void info(const QString& text) {
    if (Logger* logger = sharedLogger()) logger->info(QString::fromLatin1(CompactLogInterceptor::kTag), text);
}

} // namespace

// An empty fragment or a delay of zero or less turns the slowing off.
void CompactLogInterceptor::setSlowRequests(const QString& urlFragment, int delayMs) {
    s_slowUrlFragment = urlFragment;
    s_slowDelayMs = delayMs;
}

QCoro::Task<void> CompactLogInterceptor::onRequest(HttpRequestOptions& options) {
    info(QStringLiteral("=> [") + target(options) + QStringLiteral("] headers[") +
         CredentialMask::headersText(options.headers) + QStringLiteral("] data[") + body(options.data) +
         QLatin1Char(']'));
    co_return;
}

QCoro::Task<void> CompactLogInterceptor::onResponse(HttpResponse& response) {
    const QString url = response.request.uri().toString();
    // Both sides are lowered, so the fragment "/Orders" matches a URL containing "/orders/7".
    if (!s_slowUrlFragment.isEmpty() && s_slowDelayMs > 0 && url.toLower().contains(s_slowUrlFragment.toLower())) {
        if (Logger* logger = sharedLogger())
            logger->error(QString::fromLatin1(kTag), QStringLiteral("!= [") + target(response.request) +
                                                         QStringLiteral("] headers[") + response.headersText() +
                                                         QStringLiteral("] Запрос замедлен!"));
        // The notice is logged before this wait and the "<=" line after it, so their times show
        // the delay. The response is held by reference and must outlive the suspension.
        co_await service<Scheduler>()->sleep(Milliseconds(s_slowDelayMs));
    }
    info(QStringLiteral("<= [") + target(response.request) + QStringLiteral("] code[") +
         QString::number(response.statusCode) + QStringLiteral("] headers[") + response.headersText() +
         QStringLiteral("] data[") + body(response.data) + QLatin1Char(']'));
}

// Only logs: the result is empty on each path, so no replacement response is ever supplied.
// Without a logger it leaves before building any text.
QCoro::Task<std::optional<HttpResponse>> CompactLogInterceptor::onError(HttpError& error) {
    Logger* logger = sharedLogger();
    if (!logger) co_return std::nullopt;
    const HttpRequestOptions& request = error.request();
    const QString headers = CredentialMask::headersText(request.headers);
    // With a response, the line shows its status and body, but the headers are those of the
    // request. Without one, the error type and message take their place.
    if (const auto& response = error.response()) {
        logger->e(QStringLiteral("Request <= [") + target(request) + QStringLiteral("] ERROR ") +
                  QString::number(response->statusCode) + QStringLiteral(" headers[") + headers + QStringLiteral("] [") +
                  target(response->request) + QStringLiteral("] code[") + QString::number(response->statusCode) +
                  QStringLiteral("] data[") + body(response->data) + QLatin1Char(']'));
    } else {
        QString message = error.message();
        // The pair "\r\n" is replaced first; otherwise its '\r' would stay behind. "a\r\nb"
        // becomes "a, b", which keeps the entry on one line.
        message.replace(QStringLiteral("\r\n"), QStringLiteral(", ")).replace(QLatin1Char('\n'), QStringLiteral(", "));
        logger->e(QStringLiteral("Request <= [") + target(request) + QStringLiteral("] headers[") + headers +
                  QStringLiteral("] Exception [") + HttpError::typeName(error.type()) + QStringLiteral("] [") +
                  message + QLatin1Char(']'));
    }
    co_return std::nullopt;
}

} // namespace gs
