#include "platform/rest/CredentialMask.h"

#include <QStringList>

#include <array>

namespace gs {

namespace {

// The design config carries an analytics password too; it is a credential like the others.
constexpr std::array<const char*, 5> kMembers{"password", "access_token", "refresh_token", "settings_pin",
                                              "click_house_password"};

bool maskInPlace(Json& value) {
    bool changed = false;
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            if (CredentialMask::isCredentialMember(key)) {
                member = CredentialMask::kMask;
                changed = true;
            } else {
                changed = maskInPlace(member) || changed;
            }
        }
    } else if (value.is_array()) {
        for (auto& element : value) changed = maskInPlace(element) || changed;
    }
    return changed;
}

} // namespace

bool CredentialMask::isCredentialMember(const std::string& key) {
    return std::any_of(kMembers.begin(), kMembers.end(), [&](const char* member) { return key == member; });
}

Json CredentialMask::json(const Json& value) {
    Json copy = value;
    maskInPlace(copy);
    return copy;
}

std::optional<QString> CredentialMask::bodyText(const HttpData& data) {
    if (const auto* json = std::get_if<Json>(&data)) return httpDataText(CredentialMask::json(*json));
    const auto* text = std::get_if<QString>(&data);
    if (!text) return std::nullopt;
    try {
        Json parsed = parseJson(text->toUtf8());
        if (maskInPlace(parsed)) return toQString(parsed.dump());
    } catch (const JsonError&) {
        // Not JSON: no members to mask.
    }
    return *text;
}

QString CredentialMask::headerValue(const QString& name, const QString& value) {
    return name.compare(QLatin1String("authorization"), Qt::CaseInsensitive) == 0 ? QString::fromLatin1(kMask) : value;
}

QString CredentialMask::headersText(const std::vector<std::pair<QString, QString>>& headers) {
    QStringList parts;
    for (const auto& [name, value] : headers) parts << name + QStringLiteral(": ") + headerValue(name, value);
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

JsonError CredentialMask::jsonError(const JsonError& error) {
    const std::string& path = error.path();
    const std::string last = path.substr(path.rfind('.') == std::string::npos ? 0 : path.rfind('.') + 1);
    bool risky = isCredentialMember(last);
    for (const char* member : kMembers) risky = risky || error.problem().find(member) != std::string::npos;
    return risky ? JsonError(path, "wrong type or value (value hidden)") : error;
}

} // namespace gs
