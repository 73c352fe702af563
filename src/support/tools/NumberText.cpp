/*
 * Writes a double in fixed notation with the fewest digits that read back the same, so 5 becomes
 * "5.0".
 */
#include "support/tools/NumberText.h"

#include <charconv>
#include <cmath>

namespace gs {

QString shortestDoubleText(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Fixed notation can need over 300 characters for very large or very small values.
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

} // namespace gs
