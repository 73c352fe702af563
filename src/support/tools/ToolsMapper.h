#pragma once

#include "support/json/Json.h"

#include <QColor>
#include <QString>

#include <optional>

namespace gs {

// Value converters: colours from hexadecimal texts, loose reals, and price texts of floats.
class ToolsMapper {
public:
    // "#RRGGBB", "RRGGBB", "#AARRGGBB" or "AARRGGBB"; throws std::invalid_argument otherwise.
    QColor asColor(const QString& text) const;

    // Numbers as they are, texts without spaces read as reals; none for everything else.
    std::optional<double> asDoubleNullable(const Json& value) const;

    // Cut (not rounded) to two decimals on the number's shortest decimal text, so 0.29 stays 0.29;
    // at least two decimals. Throws std::invalid_argument for infinities and NaN.
    QString twoAfterDot(double x) const;
    QString roundPrice_twoAfterDot(double x) const;
    QString roundPrice_optionalDot(double x) const;
};

} // namespace gs
