/*
 * Turns a failed HTTP request into an error-tracking report. onError() sends an error without a
 * response as a plain exception and builds a structured event for the others. eventFor() collects
 * the request, the response and a few searchable tags, passing bodies and header values through
 * CredentialMask.
 */
#include "app/api/FailedRequestInterceptor.h"

#include "platform/ErrorTracker.h"
#include "platform/rest/CredentialMask.h"
#include "support/di/ServiceRegistry.h"

namespace gs {

namespace {

// The bounds are inclusive: with `small` a body of 4000 characters is attached and one of 4001 is
// not. The final return covers a value outside the enum.
bool allows(FailedRequestInterceptor::BodyLimit limit, qsizetype length) {
    switch (limit) {
    case FailedRequestInterceptor::BodyLimit::never: return false;
    case FailedRequestInterceptor::BodyLimit::small: return length <= 4000;
    case FailedRequestInterceptor::BodyLimit::medium: return length <= 10000;
    case FailedRequestInterceptor::BodyLimit::always: return true;
    }
    return false;
}

// The masked body text, when there is a body and the limit allows its length.
std::optional<QString> attachedBody(const HttpData& data, FailedRequestInterceptor::BodyLimit limit) {
    // The limit is checked against the text before masking, and a body over it is left out whole,
    // not cut.
    const auto text = httpDataText(data);
    if (!text || !allows(limit, text->size())) return std::nullopt;
    return CredentialMask::bodyText(data);
}

// Accepts a body that is already JSON or text that parses as JSON. Arrays, plain values and
// unparsable text give nullopt, which only costs the event its body tags.
std::optional<Json> bodyObject(const HttpData& data) {
    if (const auto* json = std::get_if<Json>(&data))
        return json->is_object() ? std::optional<Json>(*json) : std::nullopt;
    if (const auto* text = std::get_if<QString>(&data)) {
        try {
            Json parsed = parseJson(text->toUtf8());
            if (parsed.is_object()) return parsed;
        } catch (const JsonError&) {
        }
    }
    return std::nullopt;
}

std::optional<QString> textMember(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return toQString(it->get<std::string>());
}

} // namespace

void FailedRequestInterceptor::onError(const HttpError& error) const {
    auto tracker = service<ErrorTracker>();
    if (!error.response())
        tracker->captureException(std::make_exception_ptr(error));
    else
        tracker->captureEvent(eventFor(error));
}

// Dereferences the response unchecked, so call it only for an error that has one, as onError()
// does.
ErrorEvent FailedRequestInterceptor::eventFor(const HttpError& error) const {
    const HttpRequestOptions& request = error.request();
    const HttpResponse& response = *error.response();
    const QUrl uri = request.uri();

    ErrorEvent event;
    event.exceptionType = QString::fromLatin1(kExceptionType);
    event.exceptionValue = QStringLiteral("Failed ") + QString::fromLatin1(request.method) + QLatin1Char(' ') +
                           uri.toString() + QStringLiteral(",  status code: ") + QString::number(response.statusCode);
    event.mechanismType = QString::fromLatin1(kMechanism);
    event.mechanismDescription = error.cause().value_or(QStringLiteral("null"));

    // The query is reported apart from the URL, under `query_string`, and only when it is not
    // empty.
    QUrl bare = uri;
    bare.setQuery(QStringLiteral(""));
    Json headers = Json::object();
    for (const auto& [name, value] : request.headers)
        headers[name.toStdString()] = CredentialMask::headerValue(name, value);
    Json requestJson{{"url", bare.toString()}, {"method", request.method.toStdString()}, {"headers", headers}};
    const QString query = uri.query(QUrl::FullyEncoded);
    if (!query.isEmpty()) requestJson["query_string"] = query;
    if (auto body = attachedBody(request.data, m_requestBodyLimit)) requestJson["data"] = *body;
    event.request = requestJson;

    Json responseJson{{"type", "response"}, {"status_code", response.statusCode}};
    if (auto body = attachedBody(response.data, m_responseBodyLimit)) responseJson["data"] = *body;
    // The size comes from the header, so it is known even when the body was too long to attach. A
    // value such as `abc` or `-1` is ignored.
    if (auto length = response.header(QStringLiteral("content-length"))) {
        bool ok = false;
        const qlonglong size = length->trimmed().toLongLong(&ok);
        if (ok && size >= 0) responseJson["body_size"] = size;
    }
    event.response = responseJson;

    event.transaction = request.path;
    if (auto object = bodyObject(response.data)) {
        if (auto detail = textMember(*object, "detail"))
            event.tags.emplace_back(QStringLiteral("error_message"), *detail);
        auto code = textMember(*object, "code");
        // The fallback also applies when `code` is present but not a string: `{"code": 42,
        // "error_code": "X"}` is tagged X.
        if (!code) code = textMember(*object, "error_code");
        if (code) event.tags.emplace_back(QStringLiteral("error_code"), *code);
    }
    event.tags.emplace_back(QStringLiteral("status_code"), QString::number(response.statusCode));
    return event;
}

} // namespace gs
