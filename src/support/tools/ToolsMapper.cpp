/*
 * Chains the colour, number, decimal and price helpers into ready conversions. Each price method
 * builds on the one before it: 1500 becomes "1500.00", then "1 500.00", then "1 500".
 */
#include "support/tools/ToolsMapper.h"

#include "support/tools/LooseValues.h"

#include "support/tools/Decimal.h"
#include "support/tools/PriceText.h"

#include <algorithm>
#include <stdexcept>

namespace gs {

QColor ToolsMapper::asColor(const QString& text) const {
    if (auto color = colorFromHex(text)) return *color;
    throw std::invalid_argument("not a colour: \"" + text.toStdString() + "\"");
}

std::optional<double> ToolsMapper::asDoubleNullable(const Json& value) const { return numberFromJson(value); }

QString ToolsMapper::twoAfterDot(double x) const {
    // Cuts rather than rounds, so 2.999 gives "2.99"; going through Decimal keeps binary error out
    // of the cut.
    return padToTwoDecimals(QString::fromStdString(Decimal::fromDouble(x).truncated(2).toString()));
}

QString ToolsMapper::roundPrice_twoAfterDot(double x) const { return groupThousands(twoAfterDot(x)); }

QString ToolsMapper::roundPrice_optionalDot(double x) const { return dropZeroDecimals(roundPrice_twoAfterDot(x)); }

} // namespace gs
