#pragma once

#include "support/logger/LogEvent.h"

#include <deque>
#include <vector>

namespace gs {

// The recent lines kept in memory for the log viewer; printed nowhere.
class LimitedConsoleOutput final : public LogOutput {
public:
    static constexpr int kLimit = 1000;
    static constexpr int kTrimTo = 900;

    void output(const OutputEvent& event) override;
    std::vector<OutputEvent> getCash() const { return {m_buffer.begin(), m_buffer.end()}; }

private:
    std::deque<OutputEvent> m_buffer;
};

} // namespace gs
