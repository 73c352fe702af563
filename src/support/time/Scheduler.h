#pragma once

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>

namespace gs {

using Milliseconds = std::chrono::milliseconds;

// A running one-shot or periodic timer, owned by its handle: destroying or replacing the handle
// cancels the timer, so a callback never outlives the object that holds its handle.
class TimerHandle {
public:
    struct State {
        bool active = true;
        std::function<void()> cancelHook;
    };

    TimerHandle() = default;
    explicit TimerHandle(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    TimerHandle(TimerHandle&& other) noexcept = default;
    TimerHandle& operator=(TimerHandle&& other) noexcept {
        if (this != &other) {
            cancel();
            m_state = std::move(other.m_state);
        }
        return *this;
    }
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;
    ~TimerHandle() { cancel(); }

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

    // The timer runs while the returned handle lives.
    [[nodiscard]] virtual TimerHandle singleShot(Milliseconds delay, std::function<void()> callback) = 0;
    [[nodiscard]] virtual TimerHandle periodic(Milliseconds period, std::function<void()> callback) = 0;

    // co_await scheduler.sleep(ms): resumes the coroutine after the delay.
    auto sleep(Milliseconds delay) {
        struct Awaiter {
            Scheduler* scheduler;
            Milliseconds delay;
            TimerHandle timer;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> handle) {
                timer = scheduler->singleShot(delay, [handle] { handle.resume(); });
            }
            void await_resume() const noexcept {}
        };
        return Awaiter{this, delay, {}};
    }
};

} // namespace gs
