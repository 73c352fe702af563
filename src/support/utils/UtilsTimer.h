#pragma once

#include "support/time/Scheduler.h"

#include <functional>
#include <memory>

namespace gs {

// A restartable periodic timer on the scheduler; calls back with itself after every period.
class UtilsTimer : public std::enable_shared_from_this<UtilsTimer> {
public:
    using Callback = std::function<void(UtilsTimer&)>;

    UtilsTimer(std::shared_ptr<Scheduler> scheduler, Milliseconds period, Callback callback)
        : m_scheduler(std::move(scheduler)), m_period(period), m_callback(std::move(callback)) {}
    ~UtilsTimer() { cancel(); }

    void start();
    void cancel() { m_running.cancel(); }
    bool isActive() const { return m_running.isActive(); }
    Milliseconds period() const { return m_period; }

private:
    std::shared_ptr<Scheduler> m_scheduler;
    Milliseconds m_period;
    Callback m_callback;
    TimerHandle m_running;
};

} // namespace gs
