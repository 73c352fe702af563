#pragma once

#include <QString>

namespace gs {

// The text rules shared by the decimal and the float price formatters.

// Between a price's thousands and before its currency sign.
inline constexpr QChar kNoBreakSpace(0x00A0);

// At least two decimals: "5" -> "5.00", "2.5" -> "2.50"; more decimals stay as they are.
QString padToTwoDecimals(QString text);

// The whole part's digits in threes, separated by no-break spaces: "-1234.50" -> "-1 234.50".
QString groupThousands(const QString& text);

// Without the point when the decimals are "0" or "00": "1 500.00" -> "1 500".
QString dropZeroDecimals(const QString& text);

} // namespace gs
