#pragma once

#include "support/logger/LogEvent.h"

#include <QStringList>

namespace gs::test {

// Records every printed log line, so tests can read what was logged.
class CapturingOutput final : public LogOutput {
public:
    void output(const OutputEvent& event) override { lines << event.text(); }
    bool contains(const QString& part) const {
        for (const QString& line : lines)
            if (line.contains(part)) return true;
        return false;
    }
    QStringList lines;
};

} // namespace gs::test
