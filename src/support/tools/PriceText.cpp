/*
 * Reshapes price texts purely as strings, so no digit is ever rounded. Each function finds the "."
 * and treats the parts around it separately; a text without one is a whole number.
 */
#include "support/tools/PriceText.h"

namespace gs {

QString padToTwoDecimals(QString text) {
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) return text + QStringLiteral(".00");
    if (text.size() - point - 1 == 1) text += QLatin1Char('0');
    return text;
}

QString groupThousands(const QString& text) {
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? QStringView(text) : QStringView(text).left(point);
    // The sign is left out of the count, so "-123" gets no separator behind its minus.
    const qsizetype signLength = whole.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype digits = whole.size() - signLength;

    QString grouped;
    grouped.reserve(text.size() + digits / 3);
    grouped += whole.left(signLength);
    for (qsizetype i = 0; i < digits; ++i) {
        // A separator goes where a multiple of three digits remains: in "1234" at i = 1, with
        // three left.
        if (i > 0 && (digits - i) % 3 == 0) grouped += kNoBreakSpace;
        grouped += whole[signLength + i];
    }
    if (point >= 0) grouped += QStringView(text).mid(point);
    return grouped;
}

QString dropZeroDecimals(const QString& text) {
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) return text;
    const QStringView decimals = QStringView(text).mid(point + 1);
    if (decimals == u"0" || decimals == u"00") return text.left(point);
    return text;
}

} // namespace gs
