/*
 * Keeps one process-wide list of texts and replaces a whole message by a notice naming the first
 * entry it contains, ignoring case.
 */
#include "support/logger/LoggerTools.h"

namespace gs {

QStringList& LoggerTools::hideLogsWithThisText() {
    static QStringList list;
    return list;
}

QString LoggerTools::modifyLogMessage(const QString& text) {
    for (const QString& entry : hideLogsWithThisText()) {
        if (text.contains(entry, Qt::CaseInsensitive))
            return QStringLiteral("HIDED BY LoggerTools.collapseLogsWithThisText key[") + entry + QLatin1Char(']');
    }
    return text;
}

} // namespace gs
