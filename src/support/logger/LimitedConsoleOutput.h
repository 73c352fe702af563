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
    // A few long lines must not hold the memory of a thousand: the texts are bounded too, and cut
    // back by the same tenth.
    static constexpr qsizetype kLimitBytes = 8 * 1024 * 1024;
    static constexpr qsizetype kTrimToBytes = kLimitBytes / 10 * 9;

    void output(const OutputEvent& event) override;
    std::vector<OutputEvent> getCash() const { return {m_buffer.begin(), m_buffer.end()}; }

private:
    void dropOldest();

    std::deque<OutputEvent> m_buffer;
    qsizetype m_bytes = 0;
};

} // namespace gs
