/*
 * Reads colours and numbers leniently by first bringing the input to one plain text form, then
 * converting it; failure is an empty optional.
 */
#include "support/tools/LooseValues.h"

#include "support/json/JsonBigInteger.h"

#include <algorithm>

namespace gs {

std::optional<QColor> colorFromHex(const QString& text) {
    QString hex = text;
    // Seven characters allow for the "#": "#336699" becomes "ff#336699", then "ff336699". Seven
    // bare digits grow to nine and are rejected below.
    if (hex.size() == 6 || hex.size() == 7) hex.prepend(QStringLiteral("ff"));
    if (const qsizetype hash = hex.indexOf(QLatin1Char('#')); hash >= 0) hex.remove(hash, 1);
    const bool isHex = std::all_of(hex.cbegin(), hex.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
    // At most eight hex digits remain, so the conversion fits in 32 bits.
    if (hex.isEmpty() || hex.size() > 8 || !isHex) return std::nullopt;
    return QColor::fromRgba(hex.toUInt(nullptr, 16));
}

std::optional<double> numberFromJson(const Json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_number()) return value.get<double>();
    const auto digits = bigIntegerDigits(value);
    // Other types use their JSON dump, so true becomes "true" and fails the conversion.
    QString text = digits              ? QString::fromLatin1(digits->data(), static_cast<qsizetype>(digits->size()))
                   : value.is_string() ? QString::fromStdString(value.get_ref<const std::string&>())
                                       : QString::fromStdString(value.dump());
    bool ok = false;
    // Spaces inside go too: "1 500" reads as 1500.
    const double number = text.remove(QLatin1Char(' ')).toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

} // namespace gs
