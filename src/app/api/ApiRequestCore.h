#pragma once

#include "app/api/FailedRequestInterceptor.h"
#include "platform/rest/RequestCore.h"

namespace gs {

struct RequestOptions {
    // A 401 while a token is held ends the session (message, then ServiceAuth.clearApp).
    bool isAutoCatchTokenError = true;
    // Errors nobody handles are shown as an alert.
    bool isShowDefaultErrors = true;
};

// The application's side of every request: default alerts, error reporting and the end of an
// expired session.
class ApiRequestCore : public RequestCore {
public:
    explicit ApiRequestCore(RequestOptions options = {});

protected:
    Failure catchErrorApi(const HttpError& error) override;
    Failure catchErrorNetwork(const std::exception_ptr& error) override;
    Failure catchInternalError(const std::exception_ptr& error) override;

private:
    void showAlert(const std::optional<QString>& text);

    RequestOptions m_options;
    QString m_errorConnection;
    QString m_errorUnknown;
    FailedRequestInterceptor m_failedRequest{FailedRequestInterceptor::BodyLimit::small,
                                             FailedRequestInterceptor::BodyLimit::small};
    // The text form of the last error a default executor handled; the alert's debug message.
    QString m_lastErrorText;
};

} // namespace gs
