/*
 * Keeps timers in a plain list and fires them as virtual time is advanced. Cancelling a handle
 * only clears the shared active flag; the entry itself is erased on the next turn of advance().
 */
#include "support/time/ManualScheduler.h"

#include <algorithm>

namespace gs {

TimerHandle ManualScheduler::singleShot(Milliseconds delay, std::function<void()> callback) {
    return add(delay, Milliseconds{0}, std::move(callback));
}

TimerHandle ManualScheduler::periodic(Milliseconds period, std::function<void()> callback) {
    return add(period, period, std::move(callback));
}

TimerHandle ManualScheduler::add(Milliseconds delay, Milliseconds period, std::function<void()> callback) {
    auto state = std::make_shared<TimerHandle::State>();
    // A negative delay counts as due now, but still waits for the next advance() to fire.
    m_timers.push_back(
        Timer{state, m_elapsed + std::max(delay, Milliseconds{0}), period, m_nextOrder++, std::move(callback)});
    return TimerHandle(state);
}

int ManualScheduler::pendingCount() const {
    return static_cast<int>(
        std::count_if(m_timers.begin(), m_timers.end(), [](const Timer& t) { return t.state->active; }));
}

void ManualScheduler::advance(Milliseconds by) {
    const Milliseconds target = m_elapsed + by;
    for (;;) {
        std::erase_if(m_timers, [](const Timer& t) { return !t.state->active; });
        // Timers due at the same moment fire in the order they were queued.
        auto next = std::min_element(m_timers.begin(), m_timers.end(), [](const Timer& a, const Timer& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == m_timers.end() || next->due > target) break;

        // The clock moves before the callback runs, so now() inside it is the timer's due time.
        m_clock.set(m_clock.now().addMSecs((next->due - m_elapsed).count()));
        m_elapsed = next->due;
        // Copied, since a callback that adds timers can reallocate the list.
        auto callback = next->callback;
        auto state = next->state;
        if (next->period.count() > 0) {
            next->due += next->period;
            // A repeated timer queues behind others already waiting for the same moment.
            next->order = m_nextOrder++;
        } else {
            state->active = false;
        }
        callback(); // may add or cancel timers; iterators are re-taken next turn
    }
    m_clock.set(m_clock.now().addMSecs((target - m_elapsed).count()));
    m_elapsed = target;
}

} // namespace gs
