#pragma once

#include "support/logger/LogEvent.h"

namespace gs {

// Mirrors every line to standard error for a technician running the program from a terminal.
class StderrOutput final : public LogOutput {
public:
    void output(const OutputEvent& event) override;
};

} // namespace gs
