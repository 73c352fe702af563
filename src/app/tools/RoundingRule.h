#pragma once

#include "support/json/Json.h"

namespace gs {

// How the order total is rounded to whole currency units.
enum class RoundingRule { none, down, up };

// "None", "Down" or "Up".
const char* roundingRuleText(RoundingRule rule);

// The member's rule, `fallback` when absent or null; any other text is a JsonError naming it.
RoundingRule roundingRuleOr(const Json& obj, const char* key, RoundingRule fallback);

} // namespace gs
