#include "support/time/DateTimeText.h"

namespace gs {

QString dateTimeText(const QDateTime& value) {
    static const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
    if (value.timeSpec() == Qt::LocalTime) return value.toString(format);
    return value.toUTC().toString(format) + QLatin1Char('Z');
}

QString isoLocalText(const QDateTime& value) { return value.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")); }

} // namespace gs
