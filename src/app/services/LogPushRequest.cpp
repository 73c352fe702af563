/*
 * Builds the HTTP request that ships one batch of log events to the Loki push endpoint. It only
 * assembles data and sends nothing; whether shipping is enabled is for the caller to ask of the
 * target first.
 */
#include "app/services/LogPushRequest.h"

namespace gs {

namespace {

// QDateTime holds milliseconds; the server wants nanoseconds as a decimal text.
std::string nanosecondsText(const QDateTime& time) {
    // Multiplied as 64-bit integers: 1700000000123 ms becomes "1700000000123000000". The product
    // fits until the year 2262.
    return std::to_string(time.toMSecsSinceEpoch() * qint64(1000000));
}

} // namespace

QString LogPushTarget::authorization() const {
    // The pair is encoded as UTF-8 before Base64, so non-Latin characters survive; the result is
    // ASCII and Latin-1 loses nothing.
    return QStringLiteral("Basic ") + QString::fromLatin1((user + QLatin1Char(':') + password).toUtf8().toBase64());
}

HttpRequestOptions logPushRequest(const LogPushTarget& target, const Json& labels,
                                  const std::vector<LogEvent>& events) {
    Json values = Json::array();
    // Each entry is a two-element array of time text and message; an empty batch gives an empty
    // values array.
    for (const LogEvent& event : events) values.push_back(Json::array({nanosecondsText(event.time), event.message}));
    Json stream = Json::object();
    stream["stream"] = labels;
    stream["values"] = std::move(values);

    HttpRequestOptions request;
    request.method = "POST";
    request.baseUrl = target.baseUrl;
    request.path = QStringLiteral("/loki/api/v1/push/mobile");
    request.headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/json")},
                       {QStringLiteral("X-Scope-OrgID"), QStringLiteral("guest-screen")},
                       {QStringLiteral("Authorization"), target.authorization()}};
    request.data = Json{{"streams", Json::array({std::move(stream)})}};
    return request;
}

} // namespace gs
