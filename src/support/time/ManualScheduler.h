#pragma once

#include "support/time/ManualClock.h"
#include "support/time/Scheduler.h"

#include <cstdint>
#include <vector>

namespace gs {

// Runs timers in virtual time: advance() fires every due timer in due order and moves the clock.
class ManualScheduler final : public Scheduler {
public:
    explicit ManualScheduler(ManualClock& clock) : m_clock(clock) {}

    [[nodiscard]] TimerHandle singleShot(Milliseconds delay, std::function<void()> callback) override;
    [[nodiscard]] TimerHandle periodic(Milliseconds period, std::function<void()> callback) override;

    void advance(Milliseconds by);
    Milliseconds elapsed() const { return m_elapsed; }
    int pendingCount() const;

private:
    struct Timer {
        std::shared_ptr<TimerHandle::State> state;
        Milliseconds due;
        Milliseconds period; // zero for one-shot
        std::uint64_t order;
        std::function<void()> callback;
    };

    TimerHandle add(Milliseconds delay, Milliseconds period, std::function<void()> callback);

    ManualClock& m_clock;
    Milliseconds m_elapsed{0};
    std::uint64_t m_nextOrder = 0;
    std::vector<Timer> m_timers;
};

} // namespace gs
