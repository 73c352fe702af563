/*
 * Checks an exact decimal type and its JSON converter, mainly by comparing the text that toString
 * gives. That text is the normal form, so 12.50 and 12.5 must come out the same. The cases go from
 * parsing and its limits through doubles, arithmetic, comparison and rounding to reading and
 * writing JSON. Most decimal tests build their values with the helper dec, so a break in parsing
 * or toString shows up in many of them at once.
 */
#include "support/tools/Decimal.h"
#include "support/tools/DecimalConverter.h"

#include <gtest/gtest.h>

#include <limits>

namespace gs {
namespace {

// Throws on a malformed literal, so a typo in a test table fails with its text instead of
// dereferencing an empty optional.
Decimal dec(std::string_view text) {
    auto parsed = Decimal::parse(text);
    if (!parsed) throw std::invalid_argument("bad test value " + std::string(text));
    return *parsed;
}

TEST(Decimal, ParsesPlainTextToItsShortestExactText) {
    // The normal form drops a plus sign, leading zeros, trailing zeros of the fraction, the
    // exponent and the sign of zero. For 1.5e-7 the digits 15 move eight places behind the point,
    // giving 0.00000015.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"0.000", "0"},
        {"12.50", "12.5"},
        {"+3", "3"},
        {"007.100", "7.1"},
        {".5", "0.5"},
        {"5.", "5"},
        {"100", "100"},
        {"-1234.5", "-1234.5"},
        {"-0.05", "-0.05"},
        {"1e+20", "100000000000000000000"},
        {"1E3", "1000"},
        {"1000e-3", "1"},
        {"1.5e-7", "0.00000015"},
        {"0e-5", "0"},
        {"123456789012345678901234567890.1234567890123456789", "123456789012345678901234567890.1234567890123456789"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(dec(text).toString(), expected) << text;
}

TEST(Decimal, RefusesTextsThatAreNoNumber) {
    const char* cases[] = {"",    "-",     ".",   "abc",  "1,5", " 1",       "1 ",     "1e",
                           "1e+", "1.2.3", "--1", "0x10", "NaN", "Infinity", "1e1001", "1e-1001"};
    for (const char* text : cases) EXPECT_FALSE(Decimal::parse(text)) << text;
    // The exponent limit is inclusive: 1000 is read, 1001 is refused above.
    EXPECT_TRUE(Decimal::parse("1e1000"));
}

TEST(Decimal, MoreThanAHundredDigitsAreMalformed) {
    const std::string hundred(100, '7');
    // The limit counts written digits, not characters or size of the value. The second case has 99
    // sevens and a 5, exactly 100 digits, though sign and point make it 102 characters. In the
    // fourth the zero before the point is the 101st digit.
    const std::pair<std::string, bool> cases[] = {
        {hundred, true},         {"-" + hundred.substr(1) + ".5", true}, {hundred + "7", false},
        {"0." + hundred, false}, {std::string(1000001, '7'), false},
    };
    // Prints the length only, as one of the texts is a million characters long.
    for (const auto& [text, readable] : cases) EXPECT_EQ(Decimal::parse(text).has_value(), readable) << text.size();
}

TEST(Decimal, ReadsADoubleThroughItsShortestRoundTripText) {
    // A double holds 0.1 only approximately. Going through the shortest text that reads back as
    // the same double gives 0.1, not the long binary expansion.
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.1"},           {0.29, "0.29"},       {12.5, "12.5"}, {-0.0, "0"}, {1e20, "100000000000000000000"},
        {1.5e-7, "0.00000015"}, {-1234.5, "-1234.5"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(Decimal::fromDouble(value).toString(), expected) << value;
    // The shortest text is 5e-324, written out as "0.", 323 zeros and a 5: 2 + 324 = 326
    // characters. The hundred-digit limit of parse does not apply here.
    EXPECT_EQ(Decimal::fromDouble(std::numeric_limits<double>::denorm_min()).toString().size(), 326u);
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
}

TEST(Decimal, AddsAndSubtractsExactly) {
    struct Case {
        const char* a;
        const char* b;
        const char* sum;
        const char* difference;
    };
    // The operands differ in scale, so they have to be aligned first: 100 - 0.01 is 99.99. The
    // last case has 22 digits, more than a double or a 64-bit integer can hold, and carries
    // through all of them.
    const Case cases[] = {
        {"0.1", "0.2", "0.3", "-0.1"},
        {"0.5", "0.5", "1", "0"},
        {"-2.25", "1.25", "-1", "-3.5"},
        {"100", "0.01", "100.01", "99.99"},
        {"99999999999999999999.99", "0.01", "100000000000000000000", "99999999999999999999.98"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((dec(c.a) + dec(c.b)).toString(), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ((dec(c.a) - dec(c.b)).toString(), c.difference) << c.a << " - " << c.b;
    }
    EXPECT_EQ((-dec("2.5")).toString(), "-2.5");
}

TEST(Decimal, ComparesByValueWhateverTheWrittenScale) {
    EXPECT_EQ(dec("1.10"), dec("1.1"));
    EXPECT_EQ(dec("12.50"), Decimal::fromDouble(12.5));
    EXPECT_EQ(dec("7"), Decimal(7));
    EXPECT_LT(dec("-2"), dec("-1.5"));
    // Digits alone would mislead here, since 3 is less than 25. The scales must be made equal
    // first, 0.30 against 0.25.
    EXPECT_GT(dec("0.3"), dec("0.25"));
    EXPECT_LT(dec("99999999999999999999.5"), dec("100000000000000000000"));
    EXPECT_TRUE(dec("0.00").isZero());
}

TEST(Decimal, RoundsEachWay) {
    struct Case {
        const char* value;
        const char* floor;
        const char* ceil;
        const char* truncated2;
        const char* rounded2;
    };
    // Floor and ceil go down and up by value, truncation goes towards zero, and a half rounds away
    // from zero. So -12.005 gives -13, -12, -12 and -12.01. A result that reaches zero loses its
    // minus sign, as -0.001 shows, and 0.995 carries over to 1.
    const Case cases[] = {
        {"2.01", "2", "3", "2.01", "2.01"},
        {"2.99", "2", "3", "2.99", "2.99"},
        {"-2.5", "-3", "-2", "-2.5", "-2.5"},
        {"7", "7", "7", "7", "7"},
        {"12.004", "12", "13", "12", "12"},
        {"12.005", "12", "13", "12", "12.01"},
        {"-12.005", "-13", "-12", "-12", "-12.01"},
        {"-1.239", "-2", "-1", "-1.23", "-1.24"},
        {"0.001", "0", "1", "0", "0"},
        {"-0.001", "-1", "0", "0", "0"},
        {"0.995", "0", "1", "0.99", "1"},
    };
    for (const auto& c : cases) {
        const Decimal v = dec(c.value);
        EXPECT_EQ(v.floor().toString(), c.floor) << c.value;
        EXPECT_EQ(v.ceil().toString(), c.ceil) << c.value;
        EXPECT_EQ(v.truncated(2).toString(), c.truncated2) << c.value;
        EXPECT_EQ(v.roundedHalfAwayFromZero(2).toString(), c.rounded2) << c.value;
    }
}

TEST(DecimalConverter, ReadsNumbersAndTextsAlike) {
    // Null counts as zero. 18446744073709551615 is the largest unsigned 64-bit value; on the way
    // through a double it would become 18446744073709551616.
    const std::pair<const char*, const char*> cases[] = {
        {"null", "0"},
        {"12", "12"},
        {"-3", "-3"},
        {"12.5", "12.5"},
        {"\"12.50\"", "12.5"},
        {"0.29", "0.29"},
        {"18446744073709551615", "18446744073709551615"},
        {"100000000000000000000", "100000000000000000000"},
        {"1.5e-7", "0.00000015"},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(DecimalConverter::fromJson(Json::parse(json)).toString(), expected) << json;
}

TEST(DecimalConverter, ReadsAParsedIntegerBeyond64BitsExactly) {
    // These go through parseJson, not Json::parse. The last two lie just outside the 64-bit
    // ranges, one above the unsigned maximum and one below the signed minimum.
    for (const char* text : {"123456789012345678901234567890", "-123456789012345678901234567890",
                             "18446744073709551616", "-9223372036854775809"})
        EXPECT_EQ(DecimalConverter::fromJson(parseJson(text)).toString(), text);
}

TEST(DecimalConverter, RefusesAnythingElseNamingTheValue) {
    const char* cases[] = {"\"abc\"", "\"\"", "\"12,5\"", "true", "[1]", "{\"a\":1}"};
    for (const char* json : cases) {
        try {
            DecimalConverter::fromJson(Json::parse(json));
            ADD_FAILURE() << json << " was read";
        } catch (const JsonError& e) {
            // The message must hold the value as JSON, quotes included, so the cases are written
            // without spaces to match.
            EXPECT_NE(std::string(e.what()).find(json), std::string::npos) << e.what();
        }
    }
}

TEST(DecimalConverter, WritesTheShortestExactTextAsAString) {
    // The result is a JSON string, not a number, hence the escaped quotes in the expected text.
    EXPECT_EQ(DecimalConverter::toJson(dec("12.50")).dump(), "\"12.5\"");
    EXPECT_EQ(DecimalConverter::toJson(dec("-1e3")).dump(), "\"-1000\"");
}

TEST(DecimalConverter, MemberIsZeroWhenAbsentAndErrorsNameTheKey) {
    const Json obj = Json::parse(R"({"a": "1.50", "b": null, "c": "x"})");
    EXPECT_EQ(decimalOrZero(obj, "a").toString(), "1.5");
    EXPECT_TRUE(decimalOrZero(obj, "b").isZero());
    EXPECT_TRUE(decimalOrZero(obj, "missing").isZero());
    try {
        decimalOrZero(obj, "c");
        ADD_FAILURE();
    } catch (const JsonError& e) {
        // The path names the member that failed, which tells a bad value apart from an absent one
        // or a null, both read as zero.
        EXPECT_EQ(e.path(), "c");
    }
}

} // namespace
} // namespace gs
