/*
 * Rounds decimals and builds price texts in stages, each text method extending the previous one:
 * pad, group thousands, then drop zero decimals.
 */
#include "app/tools/ToolsMapperDecimal.h"

#include "support/tools/PriceText.h"

namespace gs {

Decimal ToolsMapperDecimal::roundByRule(const Decimal& value, RoundingRule rule) const {
    switch (rule) {
    case RoundingRule::none: return value;
    // Floor goes towards minus infinity, so -1.5 becomes -2.
    case RoundingRule::down: return value.floor();
    case RoundingRule::up: return value.ceil();
    }
    // Reached only by a value outside the enumeration.
    return value;
}

int ToolsMapperDecimal::decimalPlaces(const Decimal& value) const {
    // 12.004 gives 0, while 12.005 rounds to 12.01 and gives 2.
    return value.roundedHalfAwayFromZero(2).isWhole() ? 0 : 2;
}

QString ToolsMapperDecimal::twoAfterDot(const Decimal& value) const {
    return padToTwoDecimals(QString::fromStdString(value.toString()));
}

QString ToolsMapperDecimal::roundPrice_twoAfterDot(const Decimal& value) const {
    return groupThousands(twoAfterDot(value));
}

QString ToolsMapperDecimal::roundPrice_optionalDot(const Decimal& value) const {
    return dropZeroDecimals(roundPrice_twoAfterDot(value));
}

} // namespace gs
