#include "support/json/Json.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

QByteArray bytes(const char* text) { return QByteArray(text); }

TEST(ParseJson, BuildsWhatNlohmannBuildsKeepingKeyOrder) {
    const char* cases[] = {
        R"({"z": 1, "a": [1, 2.5, "x", null, true, {}, []], "m": {"b": {"c": [{"d": -1}, {"e": 18446744073709551615}]}, "a": 2}})",
        R"({"k": 1, "j": {"x": 1}, "k": {"y": 2}})", // a repeated key keeps its first place and its last
                                                     // value
        R"([{"b": 1, "a": 2}, [[]], {}])",
        R"("text")",
        R"(12.5)",
        R"(null)",
    };
    for (const char* text : cases) {
        const Json parsed = parseJson(bytes(text));
        EXPECT_EQ(parsed.dump(), Json::parse(text).dump()) << text;
    }
    EXPECT_EQ(parseJson(bytes(R"({"z": 1, "a": 2})")).dump(), R"({"z":1,"a":2})");
}

TEST(ParseJson, InvalidTextIsAJsonError) {
    const char* cases[] = {"", "{", R"({"a": })", "[1,]", "{} extra", "1e99999"};
    for (const char* text : cases) EXPECT_THROW(parseJson(bytes(text)), JsonError) << text;
}

} // namespace
} // namespace gs
