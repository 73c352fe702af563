/*
 * Converts colours between JSON text and QColor; fromJson checks the JSON type, then leaves the
 * parsing to fromText.
 */
#include "branding/models/ColorConverter.h"

#include "support/tools/LooseValues.h"

namespace gs {

QColor ColorConverter::fromText(const QString& text) {
    if (auto color = colorFromHex(text)) return *color;
    throw JsonError({}, "not a hexadecimal colour: \"" + text.toStdString() + "\"");
}

QColor ColorConverter::fromJson(const Json& value) {
    if (!value.is_string())
        throw JsonError({}, "expected a colour text, got " + jsonTypeName(value) + " " + value.dump());
    return fromText(QString::fromStdString(value.get<std::string>()));
}

QString ColorConverter::toText(const QColor& color) {
    // Alpha is the top byte, so opaque red gives "#ffff0000"; the zero padding keeps eight digits
    // when alpha is 0.
    return QStringLiteral("#%1").arg(color.rgba(), 8, 16, QLatin1Char('0'));
}

} // namespace gs
