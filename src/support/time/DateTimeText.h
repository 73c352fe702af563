#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace gs {

// The ordinary text of a date-time in log lines: "2024-03-05 14:07:09.042" for a local value;
// a value with a zone or an offset is shown in UTC with a trailing "Z".
QString dateTimeText(const QDateTime& value);

// ISO 8601 extended date and time without a zone designator: "2024-03-05T14:07:09.042".
QString isoLocalText(const QDateTime& value);

// ISO 8601 date-time, basic or extended, calendar, ordinal or week date: with "Z" or an offset
// (hours, or hours and minutes) an absolute time in UTC, without one local time. Longer fractions
// than milliseconds are cut; none for a text of another form.
std::optional<QDateTime> parseIsoDateTime(const QString& text);
// Local values without a zone designator, all others in UTC with "Z".
QString toIsoText(const QDateTime& value);

} // namespace gs
