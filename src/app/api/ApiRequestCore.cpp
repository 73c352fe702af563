/*
 * Adds the application's behaviour to the general request core: default error alerts, error
 * tracking, and a sign-out when the server rejects the token. Each override does its own part
 * first and then returns the base class's result, so the failure the caller sees is still decided
 * there.
 */
#include "app/api/ApiRequestCore.h"

#include "app/api/AuthSession.h"
#include "platform/ErrorTracker.h"
#include "platform/rest/RequestTexts.h"
#include "support/di/ServiceRegistry.h"
#include "support/tools/ErrorDescription.h"
#include "support/ui/AlertPresenter.h"

namespace gs {

ApiRequestCore::ApiRequestCore(RequestOptions options)
    : m_options(options), m_errorConnection(service<RequestTexts>()->errorConnection()),
      m_errorUnknown(service<RequestTexts>()->errorUnknown()) {
    // With default errors off, neither the handlers nor the display function are installed.
    if (!m_options.isShowDefaultErrors) return;
    onErrorNetworkDefault([this](const std::exception_ptr& error) {
        // Set before `displayError`, because `showAlert` passes this text along with the message.
        m_lastErrorText = errorText(error);
        displayError(m_errorConnection);
    });
    onErrorApiDefault([this](const RequestException& error) {
        m_lastErrorText = error.toString();
        displayError(error.displayText());
    });
    onErrorUnhandledDefault([this](const std::exception_ptr& error) {
        m_lastErrorText = errorText(error);
        displayError(m_errorUnknown);
    });
    setDisplayFunction([this](const std::optional<QString>& text) { showAlert(text); });
}

void ApiRequestCore::showAlert(const std::optional<QString>& text) {
    if (!text || !ServiceRegistry::current().isRegistered<AlertPresenter>()) return;
    try {
        service<AlertPresenter>()->showAlert(*text, true, m_lastErrorText);
    } catch (...) {
        // An alert that cannot be shown must not change the request's outcome.
    }
}

RequestCore::Failure ApiRequestCore::catchErrorApi(const HttpError& error) {
    m_failedRequest.onError(error);
    auto auth = service<AuthSession>();
    // Only a 401 received while a token is held clears the app; without a token it is handled like
    // other API errors.
    if (m_options.isAutoCatchTokenError && error.response()->statusCode == 401 && auth->isContainsToken()) {
        hideProgress();
        displayError(service<RequestTexts>()->authErrorTitle());
        auth->clearApp();
    }
    return RequestCore::catchErrorApi(error);
}

RequestCore::Failure ApiRequestCore::catchErrorNetwork(const std::exception_ptr& error) {
    // Reported even when default alerts are off.
    service<ErrorTracker>()->captureException(error);
    return RequestCore::catchErrorNetwork(error);
}

RequestCore::Failure ApiRequestCore::catchInternalError(const std::exception_ptr& error) {
    service<ErrorTracker>()->captureException(error);
    return RequestCore::catchInternalError(error);
}

} // namespace gs
