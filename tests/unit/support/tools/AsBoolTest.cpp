/*
 * Runs a table of JSON values through asBool, where a value it does not recognise gives an empty
 * optional, which keeps "unknown" apart from false.
 */
#include "support/tools/AsBool.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

TEST(AsBool, ReadsBooleansKnownTextsAndOneOrZero) {
    // Texts match whatever their letter case but are not trimmed, so " true" stays unread. Numbers
    // count by value: 1.0 is true, while 2 is not.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"null", std::nullopt},
        {"true", true},
        {"false", false},
        {"\"Yes\"", true},
        {"\"TRUE\"", true},
        {"\"1\"", true},
        {"\"on\"", true},
        {"\"Off\"", false},
        {"\"no\"", false},
        {"\"0\"", false},
        {"\"false\"", false},
        {"\" true\"", std::nullopt},
        {"\"maybe\"", std::nullopt},
        {"\"\"", std::nullopt},
        {"1", true},
        {"0", false},
        {"1.0", true},
        {"0.0", false},
        {"2", std::nullopt},
        {"0.5", std::nullopt},
        {"[]", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(asBool(Json::parse(json)), expected) << json;
}

} // namespace
} // namespace gs
