/*
 * Starts the periodic timer, dropping any earlier run first.
 */
#include "support/utils/UtilsTimer.h"

namespace gs {

void UtilsTimer::start() {
    cancel();
    m_running = m_scheduler->periodic(m_period, [this] { m_callback(*this); });
}

} // namespace gs
