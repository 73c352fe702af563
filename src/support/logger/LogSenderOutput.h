#pragma once

#include "support/logger/LogEvent.h"

#include <functional>

namespace gs {

// Hands every log event to the log-shipping queue. The queue lives in a higher layer, so it is
// reached through the function given at start-up.
class LogSenderOutput final : public LogOutput {
public:
    using AddLog = std::function<void(const LogEvent&)>;

    explicit LogSenderOutput(AddLog addLog) : m_addLog(std::move(addLog)) {}

    void output(const OutputEvent& event) override { m_addLog(event.origin); }

private:
    AddLog m_addLog;
};

} // namespace gs
