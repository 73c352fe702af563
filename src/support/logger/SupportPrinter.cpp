/*
 * Formats an event as one string: time, level label, message and, when present, the error.
 */
#include "support/logger/SupportPrinter.h"

namespace gs {

QString levelLabel(LogLevel level) {
    switch (level) {
    case LogLevel::Trace: return QStringLiteral("[T]");
    case LogLevel::Debug: return QStringLiteral("[D]");
    case LogLevel::Info: return QStringLiteral("[I]");
    case LogLevel::Warning: return QStringLiteral("[W]");
    case LogLevel::Error: return QStringLiteral("[E]");
    case LogLevel::Fatal: return QStringLiteral("[FATAL]");
    }
    // Reached only by a value outside the enumerators, which gets an empty label.
    return {};
}

QString SupportPrinter::formatTime(const QDateTime& time) {
    // Qt keeps milliseconds only, so the optional microsecond digits never appear.
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QStringList SupportPrinter::log(const LogEvent& event) const {
    QString line =
        formatTime(event.time) + QLatin1Char(' ') + levelLabel(event.level) + QLatin1Char(' ') + event.message;
    // Message "Cannot save" with error "disk full" ends as "Cannot save  ERROR: disk full"; line
    // breaks inside either text are kept.
    if (event.error) line += QStringLiteral("  ERROR: ") + *event.error;
    return {line};
}

} // namespace gs
