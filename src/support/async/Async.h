#pragma once

#include "support/async/UnhandledErrors.h"
#include "support/time/Scheduler.h"

#include <QCoroTask>

#include <coroutine>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace gs {

// Runs a task without waiting for it; an escaping exception goes to UnhandledErrors.
template <typename T> void startDetached(QCoro::Task<T>&& task) {
    [](QCoro::Task<T> t) -> QCoro::Task<void> {
        try {
            co_await std::move(t);
        } catch (...) {
            UnhandledErrors::report(std::current_exception());
        }
    }(std::move(task));
}

// A one-shot result that coroutines can await; the first settle wins, later ones are ignored.
// Every waiter resumes with its own copy of the result, or with the failure.
template <typename T> class Promise {
    struct State {
        std::variant<std::monostate, T, std::exception_ptr> result;
        std::vector<std::coroutine_handle<>> waiters;
    };

public:
    Promise() : m_state(std::make_shared<State>()) {}

    bool isSettled() const { return m_state->result.index() != 0; }
    void resolve(T value) { settle(std::move(value)); }
    void reject(std::exception_ptr error) { settle(std::move(error)); }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->result.index() != 0; }
            void await_suspend(std::coroutine_handle<> h) { state->waiters.push_back(h); }
            T await_resume() {
                if (auto* error = std::get_if<std::exception_ptr>(&state->result)) std::rethrow_exception(*error);
                return std::get<T>(state->result);
            }
        };
        return Awaiter{m_state};
    }

private:
    template <typename V> void settle(V&& value) {
        if (isSettled()) return;
        m_state->result = std::forward<V>(value);
        // A resumed waiter may await this promise again or drop it; the state and list stay ours.
        const auto state = m_state;
        for (auto waiter : std::exchange(state->waiters, {})) waiter.resume();
    }

    std::shared_ptr<State> m_state;
};

struct Unit {};

class TimeoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
template <typename T> QCoro::Task<void> settleFrom(QCoro::Task<T> task, Promise<T> promise) {
    try {
        promise.resolve(co_await std::move(task));
    } catch (...) {
        promise.reject(std::current_exception());
    }
}
inline QCoro::Task<void> settleFrom(QCoro::Task<void> task, Promise<Unit> promise) {
    try {
        co_await std::move(task);
        promise.resolve(Unit{});
    } catch (...) {
        promise.reject(std::current_exception());
    }
}
} // namespace detail

// Races the task against the scheduler: throws TimeoutError(message) when the limit passes first.
// The task itself runs on; its late result is dropped.
template <typename T>
QCoro::Task<T> withTimeout(QCoro::Task<T> task, Scheduler& scheduler, Milliseconds limit,
                           std::string message = "Timeout") {
    using R = std::conditional_t<std::is_void_v<T>, Unit, T>;
    Promise<R> promise;
    auto timer = scheduler.singleShot(limit, [promise, message = std::move(message)]() mutable {
        promise.reject(std::make_exception_ptr(TimeoutError(message)));
    });
    detail::settleFrom(std::move(task), promise);
    // Leaving, by result or failure, drops the timer's handle, which cancels it.
    if constexpr (std::is_void_v<T>)
        co_await promise;
    else
        co_return co_await promise;
}

} // namespace gs
