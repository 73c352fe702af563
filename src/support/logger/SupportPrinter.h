#pragma once

#include "support/logger/LogEvent.h"

namespace gs {

// Turns a log event into its one line: local time, level label, message, error part.
class SupportPrinter {
public:
    QStringList log(const LogEvent& event) const;
    static QString formatTime(const QDateTime& time);
};

} // namespace gs
