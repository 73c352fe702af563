#pragma once

#include <QString>

#include <optional>

namespace gs {

// How values read in log lines: booleans as "true"/"false", absent values as "null".
inline QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
inline QString textOrNull(const std::optional<QString>& value) { return value.value_or(QStringLiteral("null")); }
inline QString boolOrNull(const std::optional<bool>& value) {
    return value ? boolText(*value) : QStringLiteral("null");
}

} // namespace gs
