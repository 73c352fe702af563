#include "platform/HttpErrorTracker.h"

#include "support/logger/Log.h"
#include "support/tools/ErrorDescription.h"

#include <QRandomGenerator>
#include <QUuid>

namespace gs {

namespace {

QCoro::Task<void> send(std::shared_ptr<HttpClient> client, HttpRequestOptions request, bool debug) {
    try {
        co_await client->fetch(std::move(request));
        if (debug) logD(QStringLiteral("Error report sent"));
    } catch (const std::exception& e) {
        // Reporting must never fail its caller, nor report its own failure (that could loop).
        logW(QStringLiteral("Error report not sent: ") + QString::fromUtf8(e.what()));
    }
}

} // namespace

HttpErrorTracker::HttpErrorTracker(std::shared_ptr<Scheduler> scheduler, std::shared_ptr<Clock> clock)
    : m_client(std::make_shared<HttpClient>(std::move(scheduler))), m_clock(std::move(clock)) {}

void HttpErrorTracker::init(const ErrorTrackerOptions& options, const std::function<void()>& appRunner) {
    m_options = options;
    m_dsn = ErrorTrackingDsn::parse(options.dsn);
    if (!m_dsn && !options.dsn.trimmed().isEmpty()) logE(QStringLiteral("Error tracking is off: the DSN is not valid"));
    if (appRunner) appRunner();
}

void HttpErrorTracker::captureException(const std::exception_ptr& error) {
    captureException(errorTypeName(error), errorText(error));
}

void HttpErrorTracker::captureException(const QString& type, const QString& value) {
    ErrorEvent event;
    event.exceptionType = type;
    event.exceptionValue = value;
    captureEvent(std::move(event));
}

void HttpErrorTracker::captureEvent(ErrorEvent event) {
    ++m_reported;
    if (!m_dsn) return;
    if (m_options.sampleRate < 1.0 && QRandomGenerator::global()->generateDouble() >= m_options.sampleRate) return;

    HttpRequestOptions request;
    request.method = "POST";
    request.baseUrl = m_dsn->storeUrl.toString(QUrl::FullyEncoded);
    request.setHeader(QStringLiteral("content-type"), QStringLiteral("application/json"));
    QString auth = QStringLiteral("Sentry sentry_version=7, sentry_client=") + QLatin1String(kClientName) +
                   QStringLiteral("/1.0, sentry_key=") + m_dsn->publicKey;
    if (!m_dsn->secretKey.isEmpty()) auth += QStringLiteral(", sentry_secret=") + m_dsn->secretKey;
    request.setHeader(QStringLiteral("X-Sentry-Auth"), auth);
    request.data = eventJson(event);
    send(m_client, std::move(request), m_options.debug);
}

Json HttpErrorTracker::eventJson(const ErrorEvent& event) const {
    Json exception{{"type", event.exceptionType}, {"value", event.exceptionValue}};
    if (event.mechanismType) {
        Json mechanism{{"type", *event.mechanismType}, {"handled", true}};
        if (event.mechanismDescription) mechanism["description"] = *event.mechanismDescription;
        exception["mechanism"] = mechanism;
    }
    Json json{{"event_id", QUuid::createUuid().toString(QUuid::Id128)},
              {"timestamp", m_clock->nowUtc().toString(Qt::ISODateWithMs)},
              {"platform", "native"},
              {"level", "error"},
              {"sdk", {{"name", kClientName}, {"version", "1.0"}}}};
    if (event.transaction) json["transaction"] = *event.transaction;
    if (!event.tags.empty()) {
        Json tags = Json::object();
        for (const auto& [key, value] : event.tags) tags[key.toStdString()] = value;
        json["tags"] = tags;
    }
    json["exception"] = {{"values", Json::array({exception})}};
    if (event.request) json["request"] = *event.request;
    if (event.response) json["contexts"] = {{"response", *event.response}};
    return json;
}

} // namespace gs
