#pragma once

#include "support/time/Scheduler.h"

namespace gs {

// Real time on the Qt event loop of the calling thread.
class QtScheduler final : public Scheduler {
public:
    [[nodiscard]] TimerHandle singleShot(Milliseconds delay, std::function<void()> callback) override;
    [[nodiscard]] TimerHandle periodic(Milliseconds period, std::function<void()> callback) override;

private:
    TimerHandle start(Milliseconds interval, bool repeat, std::function<void()> callback);
};

} // namespace gs
