#include "platform/rest/RequestExceptionMapper.h"

#include "platform/rest/CredentialMask.h"
#include "platform/rest/RequestTexts.h"
#include "support/di/ServiceRegistry.h"

namespace gs {

namespace {

// A text body is read as JSON when it is JSON.
HttpData decoded(const HttpData& data) {
    const auto* text = std::get_if<QString>(&data);
    if (!text) return data;
    try {
        return parseJson(text->toUtf8());
    } catch (const JsonError&) {
        return data;
    }
}

std::optional<QString> nonBlankText(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    const QString text = toQString(it->get<std::string>());
    if (text.trimmed().isEmpty()) return std::nullopt;
    return text;
}

} // namespace

RequestException RequestExceptionMapper::instanceException(const HttpResponse& response) const {
    const HttpData data = decoded(response.data);
    const Json* object = std::get_if<Json>(&data);
    if (object && !object->is_object()) object = nullptr;

    // A body that is not JSON (an error page, a broken answer) is no key: its text stays out of
    // the error's text form, which reaches reports and alerts.
    std::optional<QString> key;
    if (object && object->contains("error_code"))
        key = reqText(*object, "error_code");
    else if (!std::holds_alternative<QString>(data))
        key = CredentialMask::bodyText(data);

    QString displayText = service<RequestTexts>()->errorUnknown();
    if (object) {
        if (auto text = nonBlankText(*object, "error"))
            displayText = *text;
        else if (auto detail = nonBlankText(*object, "detail"))
            displayText = *detail;
    }
    return RequestException(response, displayText, key);
}

} // namespace gs
