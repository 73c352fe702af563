#pragma once

#include "app/api/FailedRequestInterceptor.h"
#include "platform/HttpClient.h"

#include <memory>

namespace gs {

// On a 401, renews the token once and repeats the request through the retry client. The 401s of
// every client take turns at ServiceAuth, so requests failing together share one renewal.
class RefreshTokenInterceptor final : public HttpInterceptor {
public:
    explicit RefreshTokenInterceptor(std::shared_ptr<HttpClient> retryClient) : m_retryClient(std::move(retryClient)) {}

    QCoro::Task<std::optional<HttpResponse>> onError(HttpError& error) override;

private:
    // The repeated request's response, or none with `error` replaced by the repeat's failure.
    QCoro::Task<std::optional<HttpResponse>> retry(HttpError& error, const std::optional<QString>& authorization);

    std::shared_ptr<HttpClient> m_retryClient;
    FailedRequestInterceptor m_failedRequest{FailedRequestInterceptor::BodyLimit::never,
                                             FailedRequestInterceptor::BodyLimit::always};
};

} // namespace gs
