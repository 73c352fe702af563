/*
 * Pins down how exact decimal amounts are turned into price texts, rounded to whole units and
 * given a number of decimal places. Values enter as text through dec, so no binary floating point
 * can blur a case such as 12.005. The last test looks the formatter up as a service, next to its
 * counterpart for plain numbers, and expects the same text from both.
 */
#include "app/tools/ToolsMapperDecimal.h"
#include "support/TestServices.h"
#include "support/tools/ToolsMapper.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

const ToolsMapperDecimal mapper;

// The parse result is dereferenced unchecked, so pass only literals that are valid decimals.
Decimal dec(const char* text) { return *Decimal::parse(text); }

TEST(ToolsMapperDecimal, PriceTexts) {
    struct Case {
        const char* value;
        const char* twoAfterDot;
        const char* roundPrice_twoAfterDot;
        const char* roundPrice_optionalDot;
    };
    // None of the three formatters cuts digits: 0.125 keeps all three, and shorter fractions are
    // padded to two. The roundPrice forms also group thousands with a no-break space (U+00A0), so
    // a price can't wrap. The optionalDot form drops the fraction only for whole amounts: 5 gives
    // "5", but 12.5 gives "12.50".
    const Case cases[] = {
        {"0", "0.00", "0.00", "0"},
        {"5", "5.00", "5.00", "5"},
        {"12.5", "12.50", "12.50", "12.50"},
        {"12.50", "12.50", "12.50", "12.50"},
        {"1234", "1234.00", "1\u00A0234.00", "1\u00A0234"},
        {"1234567.89", "1234567.89", "1\u00A0234\u00A0567.89", "1\u00A0234\u00A0567.89"},
        {"0.125", "0.125", "0.125", "0.125"},
        {"1234.5678", "1234.5678", "1\u00A0234.5678", "1\u00A0234.5678"},
        {"-1234.5", "-1234.50", "-1\u00A0234.50", "-1\u00A0234.50"},
        {"-123", "-123.00", "-123.00", "-123"},
        {"1", "1.00", "1.00", "1"},
        {"0.5", "0.50", "0.50", "0.50"},
        {"1.25", "1.25", "1.25", "1.25"},
        {"1000000", "1000000.00", "1\u00A0000\u00A0000.00", "1\u00A0000\u00A0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mapper.twoAfterDot(dec(c.value)).toStdString(), c.twoAfterDot) << c.value;
        EXPECT_EQ(mapper.roundPrice_twoAfterDot(dec(c.value)).toStdString(), c.roundPrice_twoAfterDot) << c.value;
        EXPECT_EQ(mapper.roundPrice_optionalDot(dec(c.value)).toStdString(), c.roundPrice_optionalDot) << c.value;
    }
}

TEST(ToolsMapperDecimal, RoundByRuleToWholeUnits) {
    struct Case {
        const char* value;
        const char* none;
        const char* down;
        const char* up;
    };
    // Down and up follow the number line, not the distance from zero: -2.5 goes down to -3 and up
    // to -2. Whole values stay put under each rule.
    const Case cases[] = {
        {"2.01", "2.01", "2", "3"},   {"2.99", "2.99", "2", "3"}, {"-2.5", "-2.5", "-3", "-2"},
        {"165", "165", "165", "165"}, {"-7", "-7", "-7", "-7"},   {"0.001", "0.001", "0", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mapper.roundByRule(dec(c.value), RoundingRule::none).toString(), c.none) << c.value;
        EXPECT_EQ(mapper.roundByRule(dec(c.value), RoundingRule::down).toString(), c.down) << c.value;
        EXPECT_EQ(mapper.roundByRule(dec(c.value), RoundingRule::up).toString(), c.up) << c.value;
    }
}

TEST(ToolsMapperDecimal, DecimalPlacesOfTheAmountRoundedToCents) {
    // The amount is rounded to cents first, with halves going away from zero, and only then tested
    // for a fraction. So 12.004 becomes 12.00 and needs 0 places, 12.005 becomes 12.01 and needs
    // 2, and 0.995 becomes 1.00 and needs 0.
    const std::pair<const char*, int> cases[] = {
        {"12", 0}, {"12.004", 0}, {"12.005", 2}, {"12.5", 2}, {"-12.005", 2}, {"-12.004", 0}, {"0.995", 0}, {"0", 0},
    };
    for (const auto& [value, places] : cases) EXPECT_EQ(mapper.decimalPlaces(dec(value)), places) << value;
}

TEST(ToolsMapperDecimal, BothFormattersAreRegistered) {
    test::TestServices services(true);
    EXPECT_EQ(service<ToolsMapperDecimal>()->roundPrice_optionalDot(Decimal(1500)), QStringLiteral("1\u00A0500"));
    EXPECT_EQ(service<ToolsMapper>()->roundPrice_optionalDot(1500), QStringLiteral("1\u00A0500"));
}

} // namespace
} // namespace gs
