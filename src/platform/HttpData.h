#pragma once

#include "support/json/Json.h"

#include <QString>

#include <optional>
#include <variant>

namespace gs {

// A request or response body: none, decoded JSON, or text.
using HttpData = std::variant<std::monostate, Json, QString>;

// The body's text form: a JSON string as its text, other JSON encoded, none as none.
std::optional<QString> httpDataText(const HttpData& data);

} // namespace gs
