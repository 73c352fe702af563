#include "branding/models/ColorConverter.h"

namespace gs {

namespace {

JsonError notAColor(const QString& text) {
    return JsonError({}, "not a hexadecimal colour: \"" + text.toStdString() + "\"");
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

} // namespace

QColor ColorConverter::fromText(const QString& text) {
    QString digits = text;
    if (digits.size() == 6 || digits.size() == 7) digits.prepend(QStringLiteral("ff"));
    if (const qsizetype hash = digits.indexOf(QLatin1Char('#')); hash >= 0) digits.remove(hash, 1);
    // Up to 64 bits read; the colour keeps the low 32, as an ARGB word.
    if (digits.isEmpty() || digits.size() > 16) throw notAColor(text);
    quint64 value = 0;
    for (QChar c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0) throw notAColor(text);
        value = value << 4 | static_cast<quint64>(digit);
    }
    return QColor::fromRgba(static_cast<QRgb>(value & 0xFFFFFFFFu));
}

QColor ColorConverter::fromJson(const Json& value) {
    if (!value.is_string())
        throw JsonError({}, "expected a colour text, got " + jsonTypeName(value) + " " + value.dump());
    return fromText(QString::fromStdString(value.get<std::string>()));
}

QString ColorConverter::toText(const QColor& color) {
    return QStringLiteral("#%1").arg(color.rgba(), 8, 16, QLatin1Char('0'));
}

} // namespace gs
