#include "support/tools/ToolsMapper.h"

#include "support/tools/Decimal.h"
#include "support/tools/PriceText.h"

#include <algorithm>
#include <stdexcept>

namespace gs {

QColor ToolsMapper::asColor(const QString& text) const {
    QString hex = text;
    if (hex.size() == 6 || hex.size() == 7) hex.prepend(QStringLiteral("ff"));
    const qsizetype hash = hex.indexOf(QLatin1Char('#'));
    if (hash >= 0) hex.remove(hash, 1);
    const bool isHex = std::all_of(hex.cbegin(), hex.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
    if (hex.isEmpty() || hex.size() > 8 || !isHex)
        throw std::invalid_argument("not a colour: \"" + text.toStdString() + "\"");
    return QColor::fromRgba(hex.toUInt(nullptr, 16));
}

std::optional<double> ToolsMapper::asDoubleNullable(const Json& value) const {
    if (value.is_null()) return std::nullopt;
    if (value.is_number()) return value.get<double>();
    QString text = QString::fromStdString(value.is_string() ? value.get_ref<const std::string&>() : value.dump());
    bool ok = false;
    const double number = text.remove(QLatin1Char(' ')).toDouble(&ok);
    if (!ok) return std::nullopt;
    return number;
}

QString ToolsMapper::twoAfterDot(double x) const {
    return padToTwoDecimals(QString::fromStdString(Decimal::fromDouble(x).truncated(2).toString()));
}

QString ToolsMapper::roundPrice_twoAfterDot(double x) const { return groupThousands(twoAfterDot(x)); }

QString ToolsMapper::roundPrice_optionalDot(double x) const { return dropZeroDecimals(roundPrice_twoAfterDot(x)); }

} // namespace gs
