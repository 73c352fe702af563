/*
 * Appends each event, then drops the oldest in batches, so the 1001st event brings the count down
 * to 900.
 */
#include "support/logger/LimitedConsoleOutput.h"

#include "support/logger/LogTextBytes.h"

namespace gs {

void LimitedConsoleOutput::output(const OutputEvent& event) {
    m_buffer.push_back(event);
    m_bytes += textBytes(event);
    if (static_cast<int>(m_buffer.size()) > kLimit)
        while (static_cast<int>(m_buffer.size()) > kTrimTo) dropOldest();
    // An event above kLimitBytes by itself empties the buffer, its own entry included.
    if (m_bytes > kLimitBytes)
        while (m_bytes > kTrimToBytes) dropOldest();
}

void LimitedConsoleOutput::dropOldest() {
    m_bytes -= textBytes(m_buffer.front());
    m_buffer.pop_front();
}

} // namespace gs
