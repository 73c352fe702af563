#include "support/time/DateTimeText.h"

#include <QRegularExpression>

namespace gs {

QString dateTimeText(const QDateTime& value) {
    static const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
    if (value.timeSpec() == Qt::LocalTime) return value.toString(format);
    return value.toUTC().toString(format) + QLatin1Char('Z');
}

QString isoLocalText(const QDateTime& value) { return value.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")); }

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    // Qt reads milliseconds only: cut longer fractions, and accept a blank between date and time.
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{4}-\d{2}-\d{2})[T ](\d{2}:\d{2}(?::\d{2})?)(?:[.,](\d{1,3})\d*)?(Z|[+-]\d{2}:?\d{2})?$)"));
    const auto match = form.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    QString normalized = match.captured(1) + QLatin1Char('T') + match.captured(2);
    if (match.hasCaptured(3)) normalized += QLatin1Char('.') + match.captured(3).leftJustified(3, QLatin1Char('0'));
    QString zone = match.captured(4);
    if (zone.size() == 5) zone.insert(3, QLatin1Char(':'));
    const QDateTime value = QDateTime::fromString(normalized + zone, Qt::ISODateWithMs);
    if (!value.isValid()) return std::nullopt;
    return value;
}

QString toIsoText(const QDateTime& value) {
    if (value.timeSpec() == Qt::LocalTime) return isoLocalText(value);
    return isoLocalText(value.toUTC()) + QLatin1Char('Z');
}

} // namespace gs
