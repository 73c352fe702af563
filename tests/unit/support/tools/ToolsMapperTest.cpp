/*
 * Checks how ToolsMapper reads colours and loose numbers and how it formats amounts, using tables
 * of inputs with their expected results. Bad colour text throws, while a value that is no number
 * gives an empty optional. Formatting cuts to two decimals instead of rounding.
 */
#include "support/tools/ToolsMapper.h"

#include <gtest/gtest.h>

#include <limits>

namespace gs {
namespace {

// Shared by all tests here, which works because it is const and keeps nothing between calls that
// they rely on.
const ToolsMapper mapper;

TEST(ToolsMapper, AsColorReadsSixOrEightHexDigitsWithOrWithoutHash) {
    // Eight digits put alpha first, six get full alpha. Three digits are no shorthand: #abc is
    // read as the plain number 0xABC, which leaves alpha at zero.
    const std::pair<const char*, QRgb> cases[] = {
        {"#FF0000", 0xFFFF0000},  {"FF0000", 0xFFFF0000},  {"#80FF0000", 0x80FF0000},
        {"80FF0000", 0x80FF0000}, {"#00ff7f", 0xFF00FF7F}, {"#abc", 0x00000ABC},
    };
    for (const auto& [text, argb] : cases) EXPECT_EQ(mapper.asColor(QString::fromLatin1(text)).rgba(), argb) << text;
    EXPECT_EQ(mapper.asColor(QStringLiteral("#80FF0000")).alpha(), 128);
}

TEST(ToolsMapper, AsColorRefusesTextThatIsNotHexadecimal) {
    // A sign, an 0x prefix or a space inside is refused too, though number parsers often accept
    // some of these.
    const char* cases[] = {"", "#", "#GG0000", "red", "#FF 000", "-FF0000", "0x123456", "#FF0000000"};
    for (const char* text : cases)
        EXPECT_THROW(mapper.asColor(QString::fromLatin1(text)), std::invalid_argument) << text;
}

TEST(ToolsMapper, AsDoubleNullableReadsNumbersAndNumericTexts) {
    // A space between digit groups is skipped, so "1 234.5" reads as 1234.5. A boolean is not
    // taken as 1 or 0.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"null", std::nullopt}, {"3", 3.0},
        {"2.5", 2.5},           {"\"1 234.5\"", 1234.5},
        {"\"-7\"", -7.0},       {"\"abc\"", std::nullopt},
        {"\"\"", std::nullopt}, {"true", std::nullopt},
        {"[1]", std::nullopt},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(mapper.asDoubleNullable(Json::parse(json)), expected) << json;
}

TEST(ToolsMapper, FormatsFloatsCutToTwoDecimals) {
    struct Case {
        double x;
        const char* twoAfterDot;
        const char* roundPrice_twoAfterDot;
        const char* roundPrice_optionalDot;
    };
    // Only the price formats group thousands, with a no-break space. The optional form drops the
    // decimals only when both are zero: 1500 loses them, 2.5 keeps "2.50". A value cut to zero
    // loses its sign, so -0.001 gives "0.00".
    const Case cases[] = {
        {0, "0.00", "0.00", "0"},
        {5, "5.00", "5.00", "5"},
        {2.5, "2.50", "2.50", "2.50"},
        {-1.239, "-1.23", "-1.23", "-1.23"},
        {0.29, "0.29", "0.29", "0.29"}, // binary truncation would give 0.28
        {1.15, "1.15", "1.15", "1.15"}, // and 1.14
        {12.345, "12.34", "12.34", "12.34"},
        {99.9, "99.90", "99.90", "99.90"},
        {1500, "1500.00", "1\u00A0500.00", "1\u00A0500"},
        {1234567.5, "1234567.50", "1\u00A0234\u00A0567.50", "1\u00A0234\u00A0567.50"},
        {-123.5, "-123.50", "-123.50", "-123.50"},
        {-1234, "-1234.00", "-1\u00A0234.00", "-1\u00A0234"},
        {-0.001, "0.00", "0.00", "0"},
        {1e-7, "0.00", "0.00", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mapper.twoAfterDot(c.x).toStdString(), c.twoAfterDot) << c.x;
        EXPECT_EQ(mapper.roundPrice_twoAfterDot(c.x).toStdString(), c.roundPrice_twoAfterDot) << c.x;
        EXPECT_EQ(mapper.roundPrice_optionalDot(c.x).toStdString(), c.roundPrice_optionalDot) << c.x;
    }
    EXPECT_THROW(mapper.twoAfterDot(std::numeric_limits<double>::infinity()), std::invalid_argument);
}

} // namespace
} // namespace gs
