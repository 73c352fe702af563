#pragma once

#include "app/tools/RoundingRule.h"
#include "support/tools/Decimal.h"

#include <QString>

namespace gs {

// Totals rounded by the terminal's rule and the price texts of exact decimals.
class ToolsMapperDecimal {
public:
    // To whole currency units: none keeps the value, down floors, up ceils.
    Decimal roundByRule(const Decimal& value, RoundingRule rule) const;
    // 0 when the value rounded to cents (halves away from zero) is whole, else 2.
    int decimalPlaces(const Decimal& value) const;

    // The shortest exact text with at least two decimals; more decimals are kept, never cut.
    QString twoAfterDot(const Decimal& value) const;
    QString roundPrice_twoAfterDot(const Decimal& value) const;
    QString roundPrice_optionalDot(const Decimal& value) const;
};

} // namespace gs
