#pragma once

#include <coroutine>
#include <deque>
#include <utility>

namespace gs {

// Lets coroutines take turns: `auto turn = co_await queue.enter();` waits until every earlier turn
// has ended (its Turn destroyed), in arrival order.
class SerialQueue {
public:
    class Turn {
    public:
        explicit Turn(SerialQueue* queue) : m_queue(queue) {}
        Turn(Turn&& other) noexcept : m_queue(std::exchange(other.m_queue, nullptr)) {}
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Turn& operator=(Turn&&) = delete;
        ~Turn() {
            if (m_queue) m_queue->leave();
        }

    private:
        SerialQueue* m_queue;
    };

    auto enter() {
        struct Awaiter {
            SerialQueue* queue;
            bool await_ready() noexcept {
                if (queue->m_busy) return false;
                queue->m_busy = true;
                return true;
            }
            void await_suspend(std::coroutine_handle<> waiter) { queue->m_waiting.push_back(waiter); }
            Turn await_resume() noexcept { return Turn(queue); }
        };
        return Awaiter{this};
    }

    bool isBusy() const { return m_busy; }

private:
    // The next waiter inherits the turn; the queue stays busy.
    void leave() {
        if (m_waiting.empty()) {
            m_busy = false;
            return;
        }
        auto next = m_waiting.front();
        m_waiting.pop_front();
        next.resume();
    }

    bool m_busy = false;
    std::deque<std::coroutine_handle<>> m_waiting;
};

} // namespace gs
