/*
 * Checks that credential values are replaced by six asterisks in two ways: by scanning raw text
 * that may not be valid JSON, and by walking a parsed value. The text scan returns a new string
 * and leaves the rest as it was, spacing included, while the walk changes the value in place and
 * reports whether it masked something.
 */
#include "support/json/CredentialMembers.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

TEST(MaskCredentialsInText, MasksTheValueAfterEachCredentialKeyInBrokenJson) {
    struct Case {
        const char* name;
        QString text;
        QString masked;
    };
    // A masked value is always written as a quoted string, even if it was bare, nested or cut off.
    // An escaped quote does not end a string, a bare value ends at a comma or closing bracket, and
    // a bracket inside a string, as in "}", does not close a nested value. A name counts as a key
    // only when a colon follows it.
    const std::vector<Case> cases{
        {"trailing comma", R"({"access_token": "a.b.c", "refresh_token":"r-1", "expires_in": 300,})",
         R"({"access_token": "******", "refresh_token":"******", "expires_in": 300,})"},
        {"cut inside the value", R"({"token_type": "Bearer", "access_token": "eyJhbGci)",
         R"({"token_type": "Bearer", "access_token": "******")"},
        {"escaped quote in the value", R"({"password": "a\"b, c", "user": "u"})",
         R"({"password": "******", "user": "u"})"},
        {"bare values", R"({"settings_pin": 1234, "password":secret}])",
         R"({"settings_pin": "******", "password":"******"}])"},
        {"nested value", R"({"password": {"a": [1, "}"], "b": 2}, "n": 1,)", R"({"password": "******", "n": 1,)"},
        {"cut inside a nested value", R"([{"click_house_password": [{"x": "y")",
         R"([{"click_house_password": "******")"},
        {"key at the very end", R"({"password": )", R"({"password": "******")"},
        {"no credential", R"(<html>502 Bad Gateway</html>)", R"(<html>502 Bad Gateway</html>)"},
        {"a key as a value is no key", R"(["password", "x"])", R"(["password", "x"])"},
        {"escaped key inside a text", R"({"note": "say \"password\": 1", "x":)",
         R"({"note": "say \"password\": 1", "x":)"},
    };
    for (const Case& c : cases) EXPECT_EQ(maskCredentialsInText(c.text), c.masked) << c.name;
}

TEST(MaskCredentialsInText, SurvivesAHundredThousandOpenBracketsInAValue) {
    const QString deep = R"({"password": )" + QString(100000, QLatin1Char('[')) + R"(, "access_token": "t")";
    // The brackets never close, so the value runs to the end of the text and swallows the second
    // credential. A scan that recursed per bracket could run out of stack here.
    EXPECT_EQ(maskCredentialsInText(deep), R"({"password": "******")");
}

TEST(MaskCredentialMembers, MasksEveryDepthAndSaysWhetherItFoundOne) {
    Json value = Json::parse(R"({"a": [{"password": 1}, {"b": {"settings_pin": "1"}}], "refresh_token": null})");
    EXPECT_TRUE(maskCredentialMembers(value));
    EXPECT_EQ(value.dump(),
              R"({"a":[{"password":"******"},{"b":{"settings_pin":"******"}}],"refresh_token":"******"})");
    // The word stands in an array, not as a member name, so nothing is masked.
    Json plain = Json::parse(R"({"a": ["password"]})");
    EXPECT_FALSE(maskCredentialMembers(plain));
}

} // namespace
} // namespace gs
