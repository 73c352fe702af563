/*
 * Lets ordinary test code run a coroutine to its end and get its value or its exception. The event
 * loop turns during the wait, so other events are handled too.
 */
#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>

namespace gs::test {

// QCoro::waitFor hangs when the task throws, so the exception is caught inside and rethrown here.
template <typename T> T await(QCoro::Task<T>&& task) {
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        // The references to locals stay valid because waitFor returns once the wrapper has ended.
        QCoro::waitFor([](QCoro::Task<T> t, std::exception_ptr& e) -> QCoro::Task<void> {
            try {
                co_await std::move(t);
            } catch (...) {
                e = std::current_exception();
            }
        }(std::move(task), error));
        if (error) std::rethrow_exception(error);
    } else {
        // An optional lets T be a type without a default constructor.
        std::optional<T> result;
        QCoro::waitFor([](QCoro::Task<T> t, std::optional<T>& r, std::exception_ptr& e) -> QCoro::Task<void> {
            try {
                r.emplace(co_await std::move(t));
            } catch (...) {
                e = std::current_exception();
            }
        }(std::move(task), result, error));
        // Comes before the result is read, which is empty when the task threw.
        if (error) std::rethrow_exception(error);
        return std::move(*result);
    }
}

} // namespace gs::test
