#pragma once

#include "platform/rest/RequestCanceledError.h"
#include "platform/rest/RequestCore.h"
#include "platform/rest/ResponseDetails.h"

#include <QCoroTask>

#include <functional>
#include <utility>
#include <vector>

namespace gs {

// One backend call wrapped with callbacks: send() waits for the call, sorts the outcome and runs
// the callbacks of its kind, then the finish callbacks. No failure of the call escapes send().
// Core holds everything that does not depend on T; Request<T> plugs in the application's core.
template <typename T, typename Core = RequestCore> class RequestBase : public Core {
public:
    using Details = ResponseDetails<T>;

    template <typename... CoreArgs>
    explicit RequestBase(QCoro::Task<T> future, CoreArgs&&... coreArgs)
        : Core(std::forward<CoreArgs>(coreArgs)...), m_future(std::move(future)) {}

    void onResponse(std::function<void(const T&)> callback) { m_onResponse.push_back(std::move(callback)); }
    void onFinish(std::function<void(const Details&)> callback) { m_onFinish.push_back(std::move(callback)); }
    void onFinishWithError(std::function<void(const Details&)> callback) {
        m_onFinishWithError.push_back(std::move(callback));
    }

    // Sends once. A request cancelled meanwhile ends with "Was Skip" and runs no callback.
    QCoro::Task<Details> send() {
        this->startSending();
        Details outcome = co_await execute();
        if (this->isCanceled()) {
            Details skipped;
            skipped.otherError = std::make_exception_ptr(RequestCanceledError());
            skipped.isError = true;
            co_return skipped;
        }
        this->hideProgress();
        notify(outcome);
        co_return outcome;
    }

private:
    QCoro::Task<Details> execute() {
        std::exception_ptr failure;
        try {
            Details success;
            success.data.emplace(co_await std::move(m_future));
            co_return success;
        } catch (...) {
            failure = std::current_exception();
        }
        const auto sorted = this->sortFailure(failure);
        Details outcome;
        outcome.networkError = sorted.networkError;
        outcome.otherError = sorted.otherError;
        outcome.apiError = sorted.apiError;
        outcome.isError = true;
        co_return outcome;
    }

    void notify(const Details& outcome) {
        if (outcome.isError)
            this->notifyError({outcome.networkError, outcome.otherError, outcome.apiError});
        else
            for (const auto& callback : m_onResponse) callback(*outcome.data);
        if (!this->isErrorDisplayed()) this->displayError(std::nullopt);
        if (outcome.isError)
            for (const auto& callback : m_onFinishWithError) callback(outcome);
        for (const auto& callback : m_onFinish) callback(outcome);
    }

    QCoro::Task<T> m_future;
    std::vector<std::function<void(const T&)>> m_onResponse;
    std::vector<std::function<void(const Details&)>> m_onFinish;
    std::vector<std::function<void(const Details&)>> m_onFinishWithError;
};

} // namespace gs
