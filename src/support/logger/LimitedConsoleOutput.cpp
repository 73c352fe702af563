#include "support/logger/LimitedConsoleOutput.h"

namespace gs {

void LimitedConsoleOutput::output(const OutputEvent& event) {
    m_buffer.push_back(event);
    if (static_cast<int>(m_buffer.size()) > kLimit) m_buffer.erase(m_buffer.begin(), m_buffer.end() - kTrimTo);
}

} // namespace gs
