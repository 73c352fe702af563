/*
 * Turns date-times into text for logs and ISO 8601 exchange, and parses ISO text back. Parsing
 * runs one regular expression over the trimmed input; isoDate and isoTimeMs then compute day and
 * time from its named groups, and parseIsoDateTime joins them and applies the zone. Values are
 * kept in two kinds throughout: local ones without a designator, and all others converted to UTC.
 */
#include "support/time/DateTimeText.h"

#include <QRegularExpression>

namespace gs {

QString dateTimeText(const QDateTime& value) {
    static const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
    if (value.timeSpec() == Qt::LocalTime) return value.toString(format);
    return value.toUTC().toString(format) + QLatin1Char('Z');
}

QString isoLocalText(const QDateTime& value) { return value.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")); }

namespace {

// The day of a calendar (YYYY-MM-DD), ordinal (YYYY-DDD) or week date (YYYY-Www-D), basic or extended.
QDate isoDate(const QRegularExpressionMatch& m) {
    const int year = m.captured(u"year").toInt();
    if (m.hasCaptured(u"month")) return QDate(year, m.captured(u"month").toInt(), m.captured(u"day").toInt());
    if (m.hasCaptured(u"ordinal")) {
        const int ordinal = m.captured(u"ordinal").toInt();
        const QDate first(year, 1, 1);
        // Day 65 of 2024 is January 1 plus 64 days, March 5; day 366 exists only in leap years.
        return ordinal >= 1 && ordinal <= first.daysInYear() ? first.addDays(ordinal - 1) : QDate();
    }
    const int week = m.captured(u"week").toInt();
    const int weekday = m.captured(u"weekday").toInt();
    const QDate fourth(year, 1, 4); // always in week 1
    // Steps back to the Monday of week 1, then forward. For 2024-W10-2, January 4 is a Thursday,
    // so 1 - 4 + 63 + 1 = 61 days lead to March 5.
    const QDate date = fourth.addDays(1 - fourth.dayOfWeek() + (week - 1) * 7 + weekday - 1);
    int weekYear = 0;
    // Week 0, or week 53 of a year with only 52, lands in a neighbouring week year; reading the
    // week back from the date rejects it.
    return weekday >= 1 && weekday <= 7 && date.weekNumber(&weekYear) == week && weekYear == year ? date : QDate();
}

// Milliseconds into the day; a fraction belongs to the last unit written (hours, minutes or seconds).
// Longer fractions than milliseconds are cut. -1 when out of range; 24:00 is the end of the day.
qint64 isoTimeMs(const QRegularExpressionMatch& m) {
    const int hour = m.captured(u"hour").toInt();
    const int minute = m.captured(u"minute").toInt();
    const int second = m.captured(u"second").toInt();
    if (hour > 24 || minute > 59 || second > 59) return -1;
    const qint64 unitMs = m.hasCaptured(u"second") ? 1000 : m.hasCaptured(u"minute") ? 60000 : 3600000;
    // Nine digits times 3600000 still fit in 64 bits. For "14.5" the 5 is scaled as 5 * 3600000 /
    // 10, which is 30 minutes.
    const QString digits = m.captured(u"fraction").left(9);
    qint64 fractionMs = 0;
    if (!digits.isEmpty()) {
        qint64 scale = 1;
        for (qsizetype i = 0; i < digits.size(); ++i) scale *= 10;
        fractionMs = digits.toLongLong() * unitMs / scale;
    }
    const qint64 ms = ((hour * 60LL + minute) * 60 + second) * 1000 + fractionMs;
    if (hour == 24 && ms != 24 * 3600000LL) return -1;
    return ms;
}

} // namespace

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    // Date and time each keep one form: all separators written (extended) or none (basic).
    static const QRegularExpression form(QStringLiteral(
        R"(^(?<year>\d{4}))"
        R"((?:(?<ds>-?)(?<month>\d{2})\k<ds>(?<day>\d{2})|-?(?<ordinal>\d{3})|(?<ws>-?)W(?<week>\d{2})\k<ws>(?<weekday>\d)))"
        R"([Tt ](?<hour>\d{2})(?:(?<ts>:?)(?<minute>\d{2})(?:\k<ts>(?<second>\d{2}))?)?(?:[.,](?<fraction>\d+))?)"
        R"((?<zone>[Zz]|(?<sign>[+-])(?<zh>\d{2})(?::?(?<zm>\d{2}))?)?$)"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const QDate date = isoDate(m);
    const qint64 ms = isoTimeMs(m);
    if (!date.isValid() || ms < 0) return std::nullopt;
    // Only 24:00 fills a whole day, so it becomes 00:00 of the next date.
    const QDate day = date.addDays(ms / 86400000);
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms % 86400000));
    if (!m.hasCaptured(u"zone")) {
        const QDateTime local(day, time, Qt::LocalTime);
        return local.isValid() ? std::optional<QDateTime>(local) : std::nullopt;
    }
    const int zoneHours = m.captured(u"zh").toInt();
    const int zoneMinutes = m.captured(u"zm").toInt();
    if (zoneHours > 23 || zoneMinutes > 59) return std::nullopt;
    // The offset is what local time is ahead of UTC, so it is subtracted: 14:07+02:00 gives
    // 12:07Z. With "Z" the groups are empty and the offset is 0.
    const int offset = (zoneHours * 60 + zoneMinutes) * 60 * (m.captured(u"sign") == QLatin1String("-") ? -1 : 1);
    return QDateTime(day, time, Qt::UTC).addSecs(-offset);
}

QString toIsoText(const QDateTime& value) {
    if (value.timeSpec() == Qt::LocalTime) return isoLocalText(value);
    return isoLocalText(value.toUTC()) + QLatin1Char('Z');
}

} // namespace gs
