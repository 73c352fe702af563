#pragma once

#include "platform/HttpError.h"
#include "platform/rest/ErrorExecutor.h"
#include "platform/rest/RequestException.h"
#include "platform/rest/RequestExceptionMapper.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace gs {

// What a request does whatever its result type: the error executors, the progress overlay entry,
// the display of errors, and the sorting of a failure into its kind.
class RequestCore {
public:
    using ApiHandler = std::function<void(const RequestException&)>;
    using ErrorHandler = std::function<void(const std::exception_ptr&)>;
    using DisplayFunction = std::function<void(const std::optional<QString>&)>;

    RequestCore();
    virtual ~RequestCore() = default;
    RequestCore(const RequestCore&) = delete;
    RequestCore& operator=(const RequestCore&) = delete;

    // A handler for API errors, limited to one HTTP status when forCode is given.
    void onErrorApi(ApiHandler handler, std::optional<int> forCode = std::nullopt);
    void onErrorApiDefault(ApiHandler handler);
    void onErrorNetworkDefault(ErrorHandler handler);
    void onErrorUnhandledDefault(ErrorHandler handler);
    void withProgressDialog();

    // Drops the outcome: hides the overlay entry; the call itself runs on.
    void cancel();
    void displayError(const std::optional<QString>& text);
    void showProgress();
    void hideProgress();

    bool isCanceled() const { return m_isCanceled; }
    bool isErrorDisplayed() const { return m_isErrorDisplayed; }

protected:
    struct Failure {
        std::exception_ptr networkError;
        std::exception_ptr otherError;
        std::optional<RequestException> apiError;
    };

    void setDisplayFunction(DisplayFunction display) { m_display = std::move(display); }
    void startSending();

    // A failed call by kind: API error, network error, or (when sorting itself fails) internal error.
    Failure sortFailure(const std::exception_ptr& failure);
    virtual Failure catchErrorApi(const HttpError& error);
    virtual Failure catchErrorNetwork(const std::exception_ptr& error);
    virtual Failure catchInternalError(const std::exception_ptr& error);

    // Runs the executors for the failure: its own kind first, the other-error ones when none handled it.
    void notifyError(const Failure& failure);

private:
    std::vector<ErrorExecutor<RequestException>> m_apiExecutors;
    std::vector<ErrorExecutor<std::exception_ptr>> m_networkExecutors;
    std::vector<ErrorExecutor<std::exception_ptr>> m_otherExecutors;
    RequestExceptionMapper m_mapper;
    DisplayFunction m_display;
    bool m_isCanceled = false;
    bool m_withProgress = false;
    bool m_isCancelable = false;
    bool m_isErrorDisplayed = false;
    std::optional<int> m_progressKey;
    // The overlay's cancel action may outlive the request; it holds this only weakly.
    std::shared_ptr<RequestCore*> m_self;
};

} // namespace gs
