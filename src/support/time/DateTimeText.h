#pragma once

#include <QDateTime>
#include <QString>

namespace gs {

// The ordinary text of a date-time in log lines: "2024-03-05 14:07:09.042" for a local value;
// a value with a zone or an offset is shown in UTC with a trailing "Z".
QString dateTimeText(const QDateTime& value);

// ISO 8601 extended date and time without a zone designator: "2024-03-05T14:07:09.042".
QString isoLocalText(const QDateTime& value);

} // namespace gs
