#pragma once

#include "support/async/UnhandledErrors.h"
#include "support/time/Scheduler.h"

#include <QCoroTask>

#include <coroutine>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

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
template <typename T> class Promise {
    struct State {
        std::variant<std::monostate, T, std::exception_ptr> result;
        std::coroutine_handle<> waiter;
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
            void await_suspend(std::coroutine_handle<> h) noexcept { state->waiter = h; }
            T await_resume() {
                if (auto* error = std::get_if<std::exception_ptr>(&state->result)) std::rethrow_exception(*error);
                return std::move(std::get<T>(state->result));
            }
        };
        return Awaiter{m_state};
    }

private:
    template <typename V> void settle(V&& value) {
        if (isSettled()) return;
        m_state->result = std::forward<V>(value);
        if (auto waiter = std::exchange(m_state->waiter, nullptr)) waiter.resume();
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

// Races the task against the scheduler: throws TimeoutError when the limit passes first.
// The task itself runs on; its late result is dropped.
template <typename T> QCoro::Task<T> withTimeout(QCoro::Task<T> task, Scheduler& scheduler, Milliseconds limit) {
    using R = std::conditional_t<std::is_void_v<T>, Unit, T>;
    Promise<R> promise;
    auto timer = scheduler.singleShot(
        limit, [promise]() mutable { promise.reject(std::make_exception_ptr(TimeoutError("Timeout"))); });
    detail::settleFrom(std::move(task), promise);
    if constexpr (std::is_void_v<T>) {
        try {
            co_await promise;
        } catch (...) {
            timer.cancel();
            throw;
        }
        timer.cancel();
    } else {
        std::optional<R> result;
        try {
            result.emplace(co_await promise);
        } catch (...) {
            timer.cancel();
            throw;
        }
        timer.cancel();
        co_return std::move(*result);
    }
}

} // namespace gs
