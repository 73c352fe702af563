#pragma once

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>

namespace gs {

using Milliseconds = std::chrono::milliseconds;

// A running one-shot or periodic timer. Copies share the timer; cancel() stops it for all.
class TimerHandle {
public:
    struct State {
        bool active = true;
        std::function<void()> cancelHook;
    };

    TimerHandle() = default;
    explicit TimerHandle(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    bool isActive() const { return m_state && m_state->active; }
    void cancel() {
        if (!isActive()) return;
        m_state->active = false;
        if (m_state->cancelHook) m_state->cancelHook();
    }

private:
    std::shared_ptr<State> m_state;
};

// Every timer of the services goes through here, so tests can run virtual time.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    virtual TimerHandle singleShot(Milliseconds delay, std::function<void()> callback) = 0;
    virtual TimerHandle periodic(Milliseconds period, std::function<void()> callback) = 0;

    // co_await scheduler.sleep(ms): resumes the coroutine after the delay.
    auto sleep(Milliseconds delay) {
        struct Awaiter {
            Scheduler* scheduler;
            Milliseconds delay;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> handle) {
                scheduler->singleShot(delay, [handle] { handle.resume(); });
            }
            void await_resume() const noexcept {}
        };
        return Awaiter{this, delay};
    }
};

} // namespace gs
