/*
 * Checks the project's JSON parser against the library's own, and where it is stricter or keeps
 * more. Valid text must give the same document in the same key order, integers beyond 64 bits must
 * keep their digits, and too deep nesting must be refused. Failures surface as one exception type
 * whose message must not repeat the input, since that input may hold credentials; the
 * type-mismatch message is held to a similar rule.
 */
#include "support/json/Json.h"

#include "support/json/JsonBigInteger.h"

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
    // The loop compares two parsers and would also pass if both sorted their keys. This literal
    // text pins the order itself.
    EXPECT_EQ(parseJson(bytes(R"({"z": 1, "a": 2})")).dump(), R"({"z":1,"a":2})");
}

TEST(ParseJson, AnObjectOf100000KeysKeepsEachKeysFirstPlaceAndLastValue) {
    QByteArray text = "{";
    for (int i = 0; i < 100000; ++i) text += "\"k" + QByteArray::number(i) + "\": " + QByteArray::number(i) + ", ";
    // Both repeated keys already exist, so the size stays 100000 and not 100002: k0 stays first
    // with its new value, and k99999 stays last with null. With this many keys, a linear search
    // for each one would cost about five billion comparisons.
    text += "\"k0\": \"last\", \"k99999\": null}";
    const Json parsed = parseJson(text);
    ASSERT_EQ(parsed.size(), 100000u);
    EXPECT_EQ(parsed.begin().key(), "k0");
    EXPECT_EQ(parsed.front(), "last");
    EXPECT_EQ(std::prev(parsed.end()).key(), "k99999");
    EXPECT_TRUE(parsed.back().is_null());
    EXPECT_EQ(parsed["k500"], 500);
}

TEST(ParseJson, InvalidTextIsAJsonError) {
    // The last entry is well-formed JSON, but its number does not fit a double.
    const char* cases[] = {"", "{", R"({"a": })", "[1,]", "{} extra", "1e99999"};
    for (const char* text : cases) EXPECT_THROW(parseJson(bytes(text)), JsonError) << text;
}

TEST(ParseJson, NestingDeeperThanTheLimitIsRefusedBeforeAnyWalk) {
    const auto nested = [](size_t depth, char open, char close) {
        return QByteArray(static_cast<qsizetype>(depth), open) + QByteArray(static_cast<qsizetype>(depth), close);
    };
    // Exactly at the limit is still accepted: 64 opening and 64 closing brackets come back as 128
    // characters.
    EXPECT_EQ(parseJson(nested(kMaxJsonDepth, '[', ']')).dump().size(), 2 * kMaxJsonDepth);
    struct Case {
        const char* name;
        QByteArray text;
    };
    // The unclosed arrays are also incomplete JSON, yet the depth message is expected, so depth
    // has to be reported ahead of other errors. In the last case the depth comes from a member's
    // value, not from the start of the text.
    const std::vector<Case> cases{
        {"arrays one level too deep", nested(kMaxJsonDepth + 1, '[', ']')},
        {"100 000 open arrays", QByteArray(100000, '[')},
        {"100 000 closed arrays", nested(100000, '[', ']')},
        {"100 000 objects", QByteArray("{\"a\":").repeated(100000) + "1" + QByteArray(100000, '}')},
        {"deep inside a member", "{\"password\": \"x\", \"a\": " + nested(100000, '[', ']') + "}"},
    };
    for (const Case& c : cases) {
        try {
            parseJson(c.text);
            // Reached only when parsing did not throw; without it, a parser that accepts the text
            // would pass unnoticed.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const JsonError& e) {
            EXPECT_EQ(std::string(e.what()), "invalid JSON: nested deeper than 64 levels") << c.name;
        }
    }
}

// The library's own parse errors quote the last token read, which could be part of a token or pin,
// so its message cannot simply be passed on.
TEST(ParseJson, AnErrorTextHoldsNoPartOfTheInput) {
    const std::vector<QByteArray> cases{
        R"({"access_token": "eyJhbGciOiJSUzI1NiJ9.secret-part)", // cut off inside the token
        R"({"access_token": "eyJhbGciOiJSUzI1NiJ9.secret-part", })", R"({"refresh_token": secret-part})",
        R"({"settings_pin": 1e99999, "x": "secret-part"})",          "secret-part",
    };
    for (const QByteArray& text : cases) {
        try {
            parseJson(text);
            ADD_FAILURE() << text.toStdString() << " was accepted";
        } catch (const JsonError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.find("secret"), std::string::npos) << message;
            EXPECT_EQ(message.find("eyJ"), std::string::npos) << message;
            // A result of 0 from rfind with start position 0 means that the message begins with
            // this prefix.
            EXPECT_EQ(message.rfind("invalid JSON: ", 0), 0u) << message;
        }
    }
}

TEST(ParseJson, AnIntegerBeyond64BitsKeepsItsExactDigits) {
    const Json parsed = parseJson(
        R"({"big": 123456789012345678901234567890, "negative": -98765432109876543210, "max": 18446744073709551615,
            "real": 1.5e300, "fraction": 0.1})");
    // A double holds about 17 significant digits, so this 30-digit number would be rounded if it
    // were stored as one.
    EXPECT_EQ(bigIntegerDigits(parsed["big"]), "123456789012345678901234567890");
    EXPECT_EQ(bigIntegerDigits(parsed["negative"]), "-98765432109876543210");
    EXPECT_FALSE(parsed["big"].is_string()); // where a text is expected, it is a value of the wrong type
    // A string made of the same digits is not a big integer; the two stay distinguishable.
    EXPECT_FALSE(bigIntegerDigits(Json("123456789012345678901234567890")));
    // This is 2^64 - 1, the largest value that still fits an unsigned 64-bit integer, so it stays
    // an ordinary number.
    EXPECT_EQ(parsed["max"], 18446744073709551615ULL);
    EXPECT_TRUE(parsed["real"].is_number_float());
    EXPECT_EQ(parsed["fraction"], 0.1);
}

TEST(WrongType, ShowsAShortValueWithCredentialsHidden) {
    struct Case {
        const char* key;
        Json value;
        std::string message;
    };
    // When the key itself names a credential only the type is shown; inside an object just the
    // credential members are masked. Long values are cut after 120 characters of their JSON text:
    // the opening quote and 119 of the 200 letters, then three dots.
    const std::vector<Case> cases{
        {"count", "ten", R"(count: expected a number, got string "ten")"},
        {"settings_pin", 1234, "settings_pin: expected a number, got integer (value hidden)"},
        {"data", Json{{"settings_pin", "1234"}, {"n", 1}},
         R"(data: expected a number, got object {"settings_pin":"******","n":1})"},
        {"long", std::string(200, 'x'), "long: expected a number, got string \"" + std::string(119, 'x') + "..."},
    };
    for (const Case& c : cases) EXPECT_EQ(std::string(wrongType(c.key, "a number", c.value).what()), c.message);
}

} // namespace
} // namespace gs
