#pragma once

#include "support/logger/LogEvent.h"

namespace gs {

// The memory an event's texts take, for bounds by size.
inline qsizetype textBytes(const LogEvent& event) {
    return (event.message.size() + (event.error ? event.error->size() : 0)) * qsizetype(sizeof(QChar));
}

inline qsizetype textBytes(const OutputEvent& event) {
    qsizetype chars = 0;
    for (const QString& line : event.lines) chars += line.size();
    return chars * qsizetype(sizeof(QChar)) + textBytes(event.origin);
}

} // namespace gs
