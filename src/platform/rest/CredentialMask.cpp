/*
 * Masks credentials in copies of JSON, text, headers and errors, leaving the caller's data
 * unchanged. bodyText() picks json() or text() by the type the variant holds, and headersText()
 * runs each pair through headerValue().
 */
#include "platform/rest/CredentialMask.h"

#include "support/json/CredentialMembers.h"

#include <QStringList>

namespace gs {

Json CredentialMask::json(const Json& value) {
    Json copy = value;
    maskCredentialMembers(copy);
    return copy;
}

QString CredentialMask::text(const QString& text) {
    try {
        Json parsed = parseJson(text.toUtf8());
        // Text is serialised again only if something was masked; otherwise the original comes back
        // with its spacing intact.
        return maskCredentialMembers(parsed) ? toQString(parsed.dump()) : text;
    } catch (const JsonError&) {
        return maskCredentialsInText(text);
    }
}

std::optional<QString> CredentialMask::bodyText(const HttpData& data) {
    if (const auto* json = std::get_if<Json>(&data)) return httpDataText(CredentialMask::json(*json));
    if (const auto* text = std::get_if<QString>(&data)) return CredentialMask::text(*text);
    return std::nullopt;
}

QString CredentialMask::headerValue(const QString& name, const QString& value) {
    // Header names compare without regard to case, as in HTTP itself.
    return name.compare(QLatin1String("authorization"), Qt::CaseInsensitive) == 0 ? QString::fromLatin1(kCredentialMask)
                                                                                  : value;
}

QString CredentialMask::headersText(const std::vector<std::pair<QString, QString>>& headers) {
    QStringList parts;
    for (const auto& [name, value] : headers) parts << name + QStringLiteral(": ") + headerValue(name, value);
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

JsonError CredentialMask::jsonError(const JsonError& error) {
    const std::string& path = error.path();
    // The part after the last dot names the member: "user.token" gives "token", and a path without
    // dots is taken whole.
    const std::string last = path.substr(path.rfind('.') == std::string::npos ? 0 : path.rfind('.') + 1);
    const QString problem = toQString(error.problem());
    // The problem text counts as risky if masking would change it, even when the member's name is
    // harmless.
    const bool risky = isCredentialMember(last) || maskCredentialsInText(problem) != problem;
    return risky ? JsonError(path, "wrong type or value (value hidden)") : error;
}

} // namespace gs
