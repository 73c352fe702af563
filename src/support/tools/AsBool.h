#pragma once

#include "support/json/Json.h"

#include <optional>

namespace gs {

// Loose boolean reading: true/1/yes/on, false/0/no/off (any case), the numbers 1 and 0; else none.
std::optional<bool> asBool(const Json& value);

} // namespace gs
