/*
 * Converts rounding rules to text and back; reading compares against the writer's own texts, so
 * both directions stay in step.
 */
#include "app/tools/RoundingRule.h"

#include <array>

namespace gs {

namespace {

// A rule left out here would be rejected by roundingRuleOr even with a text of its own.
constexpr std::array kRules{RoundingRule::none, RoundingRule::down, RoundingRule::up};

} // namespace

const char* roundingRuleText(RoundingRule rule) {
    switch (rule) {
    case RoundingRule::none: return "None";
    case RoundingRule::down: return "Down";
    case RoundingRule::up: return "Up";
    }
    return "Down";
}

RoundingRule roundingRuleOr(const Json& obj, const char* key, RoundingRule fallback) {
    const Json* member = optMember(obj, key);
    if (!member) return fallback;
    if (!member->is_string()) throw wrongType(key, "a rounding rule text", *member);
    // The match is exact, case included: "Down" gives RoundingRule::down, "down" throws.
    for (RoundingRule rule : kRules)
        if (member->get_ref<const std::string&>() == roundingRuleText(rule)) return rule;
    throw JsonError(key, "unknown rounding rule " + member->dump());
}

} // namespace gs
