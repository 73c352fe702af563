/*
 * Keeps the error handlers of one request and moves a failure through two steps: sortFailure()
 * puts it into one member of a Failure, and notifyError() reads that member to choose the handler
 * list. startSending() resets the flags of the previous run and opens the overlay, and the send
 * loop built on top reads the cancelled flag once the call is over. Overlay entry and request are
 * tied by a key on one side and a weak reference on the other.
 */
#include "platform/rest/RequestCore.h"

#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/logger/Logger.h"
#include "support/tools/ErrorDescription.h"
#include "support/ui/ToolsFlushbar.h"
#include "support/ui/ToolsProgressIndicator.h"

namespace gs {

namespace {

// One pass over the non-default executors, then, only if none ran, one over the defaults.
template <typename E>
bool callOnErrorWithFlagCheck(const std::vector<ErrorExecutor<E>>& executors, const E& error,
                              std::optional<int> status) {
    // Every matching executor of a pass runs, in order of registration. With status 404, handlers
    // for 404 and handlers without a code both run, one for 500 is passed over, and the defaults
    // run only if no handler matched. Without a status, codes are not compared.
    const auto pass = [&](bool isDefault) {
        bool handled = false;
        // Iterating the member vector itself would leave a dangling iterator once a handler's
        // push_back reallocates it.
        const auto snapshot = executors; // a handler may register further executors
        for (const auto& executor : snapshot) {
            if (executor.isDefault != isDefault) continue;
            if (status && executor.forCode && *executor.forCode != *status) continue;
            executor.handler(error);
            handled = true;
        }
        return handled;
    };
    return pass(false) || pass(true);
}

} // namespace

// The shared cell holds this object's address and expires with it, which is how a late overlay
// action notices that the request is gone. Deleted copying keeps the address right.
RequestCore::RequestCore() : m_self(std::make_shared<RequestCore*>(this)) {
    m_display = [](const std::optional<QString>& text) {
        if (text) service<ToolsFlushbar>()->showError(*text);
    };
}

void RequestCore::onErrorApi(ApiHandler handler, std::optional<int> forCode) {
    m_apiExecutors.push_back({forCode, false, std::move(handler)});
}

void RequestCore::onErrorApiDefault(ApiHandler handler) {
    m_apiExecutors.push_back({std::nullopt, true, std::move(handler)});
}

void RequestCore::onErrorNetworkDefault(ErrorHandler handler) {
    m_networkExecutors.push_back({std::nullopt, true, std::move(handler)});
}

void RequestCore::onErrorUnhandledDefault(ErrorHandler handler) {
    m_otherExecutors.push_back({std::nullopt, true, std::move(handler)});
}

void RequestCore::withProgressDialog() {
    m_withProgress = true;
    m_isCancelable = true;
}

// Only sets a flag for the sender to check after the call. startSending() clears it, so cancelling
// before sending has no effect.
void RequestCore::cancel() {
    hideProgress();
    m_isCanceled = true;
}

void RequestCore::displayError(const std::optional<QString>& text) {
    // Set even when there is no text, so an error handler can pass nullopt to mark the error as
    // dealt with.
    m_isErrorDisplayed = true;
    m_display(text);
}

void RequestCore::showProgress() {
    // An entry still open is closed first; overwriting its key would leave it with no way to be
    // hidden.
    hideProgress();
    if (!m_withProgress) return;
    std::weak_ptr<RequestCore*> self = m_self;
    m_progressKey = service<ToolsProgressIndicator>()->show(m_isCancelable, [self] {
        if (auto alive = self.lock()) (*alive)->cancel();
    });
}

void RequestCore::hideProgress() {
    if (!m_progressKey) return;
    // The key is cleared before hide() runs, so a repeated or nested call finds nothing left to
    // hide.
    service<ToolsProgressIndicator>()->hide(*std::exchange(m_progressKey, std::nullopt));
}

void RequestCore::startSending() {
    m_isCanceled = false;
    m_isErrorDisplayed = false;
    if (m_withProgress) showProgress();
}

RequestCore::Failure RequestCore::sortFailure(const std::exception_ptr& failure) {
    try {
        if (const auto* api = errorAs<RequestException>(failure)) return Failure{{}, {}, *api};
        const auto* http = errorAs<HttpError>(failure);
        // Only an HttpError that carries a response counts as an API error, and catchErrorApi()
        // relies on that when it dereferences the response. Whatever else was thrown, even a
        // non-HTTP exception, is sorted as a network error.
        if (http && http->response()) return catchErrorApi(*http);
        return catchErrorNetwork(failure);
    } catch (...) {
        // Reports the exception raised while sorting, not the original failure: an "error_code" of
        // 5 makes the mapper throw JsonError, and that becomes the other error.
        return catchInternalError(std::current_exception());
    }
}

RequestCore::Failure RequestCore::catchErrorApi(const HttpError& error) {
    return Failure{{}, {}, m_mapper.instanceException(*error.response())};
}

RequestCore::Failure RequestCore::catchErrorNetwork(const std::exception_ptr& error) { return Failure{error, {}, {}}; }

RequestCore::Failure RequestCore::catchInternalError(const std::exception_ptr& error) {
    // No C++ error carries its own stack trace, so every one is written in the plain form.
    if (Logger* logger = sharedLogger()) {
        logger->error(QStringLiteral("RequestBase catchInternalError"),
                      QStringLiteral("\n\nException[") + errorTypeName(error) + QStringLiteral("][\n") +
                          errorText(error) + QStringLiteral("\n]"));
    }
    return Failure{{}, error, {}};
}

void RequestCore::notifyError(const Failure& failure) {
    if (failure.networkError) {
        if (!callOnErrorWithFlagCheck(m_networkExecutors, failure.networkError, std::nullopt))
            callOnErrorWithFlagCheck(m_otherExecutors, failure.networkError, std::nullopt);
    } else if (failure.apiError) {
        if (!callOnErrorWithFlagCheck(m_apiExecutors, *failure.apiError,
                                      std::optional<int>(failure.apiError->response().statusCode)))
            callOnErrorWithFlagCheck(m_otherExecutors, std::make_exception_ptr(*failure.apiError), std::nullopt);
    } else if (failure.otherError) {
        callOnErrorWithFlagCheck(m_otherExecutors, failure.otherError, std::nullopt);
    }
}

} // namespace gs
