#pragma once

#include "platform/HttpData.h"
#include "support/json/CredentialMembers.h"
#include "support/json/Json.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace gs {

// Keeps credentials out of log lines, error reports and alerts: the Authorization header and the
// credential members (CredentialMembers.h) become a fixed mask.
class CredentialMask {
public:
    // The value with every credential member, at any depth, masked.
    static Json json(const Json& value);
    // The text with credential members masked: as JSON when it is JSON, else by key in the raw text.
    static QString text(const QString& text);
    // A body's text form with credential members masked.
    static std::optional<QString> bodyText(const HttpData& data);
    static QString headerValue(const QString& name, const QString& value);
    // "{name: value, ...}" with the Authorization value masked.
    static QString headersText(const std::vector<std::pair<QString, QString>>& headers);
    // The same error without the offending value when a credential could be in it.
    static JsonError jsonError(const JsonError& error);
};

} // namespace gs
