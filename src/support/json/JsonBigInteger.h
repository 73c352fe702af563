#pragma once

#include "support/json/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace gs {

// The parser keeps an integer literal beyond 64 bits as its digits, held apart from texts, so
// only the decimal and number readers take them: where a text is expected such a literal is a
// value of the wrong type.
Json bigInteger(const std::string& digits);
// The digits of such a literal; none for any other value.
std::optional<std::string_view> bigIntegerDigits(const Json& value);

} // namespace gs
