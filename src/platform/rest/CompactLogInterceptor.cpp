/*
 * Writes HTTP traffic to the shared logger and can hold a response back. In the log "=>" marks a
 * request and "<=" its outcome, written by onResponse() or onError(). Request headers and all
 * bodies pass through CredentialMask first. Without a logger nothing is written, yet the delay in
 * onResponse() still applies.
 */
#include "platform/rest/CompactLogInterceptor.h"

#include "platform/rest/CredentialMask.h"
#include "support/debug/SlowRequestSetting.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/logger/Logger.h"

namespace gs {

namespace {

QString target(const HttpRequestOptions& request) {
    return QString::fromLatin1(request.method) + QLatin1Char(' ') + request.uri().toString();
}

// Data that bodyText() has no text for, being neither JSON nor a string, is logged as the word
// null.
QString body(const HttpData& data) { return CredentialMask::bodyText(data).value_or(QStringLiteral("null")); }

void info(const QString& text) {
    if (Logger* logger = sharedLogger()) logger->info(QString::fromLatin1(CompactLogInterceptor::kTag), text);
}

} // namespace

QCoro::Task<void> CompactLogInterceptor::onRequest(HttpRequestOptions& options) {
    info(QStringLiteral("=> [") + target(options) + QStringLiteral("] headers[") +
         CredentialMask::headersText(options.headers) + QStringLiteral("] data[") + body(options.data) +
         QLatin1Char(']'));
    co_return;
}

QCoro::Task<void> CompactLogInterceptor::onResponse(HttpResponse& response) {
    // The delay is looked up by the full URL for each response; zero or less skips both the notice
    // and the sleep.
    const Milliseconds slowDown = service<SlowRequestSetting>()->delayFor(response.request.uri().toString());
    if (slowDown > Milliseconds(0)) {
        if (Logger* logger = sharedLogger())
            logger->error(QString::fromLatin1(kTag), QStringLiteral("!= [") + target(response.request) +
                                                         QStringLiteral("] headers[") + response.headersText() +
                                                         QStringLiteral("] Запрос замедлен!"));
        // Awaiting suspends this coroutine until the sleep ends, so the "<=" line below is written
        // after the delay.
        co_await service<Scheduler>()->sleep(slowDown);
    }
    info(QStringLiteral("<= [") + target(response.request) + QStringLiteral("] code[") +
         QString::number(response.statusCode) + QStringLiteral("] headers[") + response.headersText() +
         QStringLiteral("] data[") + body(response.data) + QLatin1Char(']'));
}

QCoro::Task<std::optional<HttpResponse>> CompactLogInterceptor::onError(HttpError& error) {
    Logger* logger = sharedLogger();
    // Each path returns nullopt: the error is only logged, and no response is supplied in its
    // place.
    if (!logger) co_return std::nullopt;
    const HttpRequestOptions& request = error.request();
    const QString headers = CredentialMask::headersText(request.headers);
    if (const auto& response = error.response()) {
        logger->e(QStringLiteral("Request <= [") + target(request) + QStringLiteral("] ERROR ") +
                  QString::number(response->statusCode) + QStringLiteral(" headers[") + headers +
                  QStringLiteral("] [") + target(response->request) + QStringLiteral("] code[") +
                  QString::number(response->statusCode) + QStringLiteral("] data[") + body(response->data) +
                  QLatin1Char(']'));
    } else {
        QString message = error.message();
        // The pair must go first: "a\r\nb" becomes "a, b", while replacing "\n" first would leave
        // a stray "\r" in the line.
        message.replace(QStringLiteral("\r\n"), QStringLiteral(", ")).replace(QLatin1Char('\n'), QStringLiteral(", "));
        logger->e(QStringLiteral("Request <= [") + target(request) + QStringLiteral("] headers[") + headers +
                  QStringLiteral("] Exception [") + HttpError::typeName(error.type()) + QStringLiteral("] [") +
                  message + QLatin1Char(']'));
    }
    co_return std::nullopt;
}

} // namespace gs
