#pragma once

#include "platform/HttpInterceptor.h"

namespace gs {

// Logs every request, response and error in one line each, credentials masked, and slows down
// responses whose URL matches the development slow-request setting (SlowRequestSetting).
class CompactLogInterceptor final : public HttpInterceptor {
public:
    static constexpr const char* kTag = "Request";

    QCoro::Task<void> onRequest(HttpRequestOptions& options) override;
    QCoro::Task<void> onResponse(HttpResponse& response) override;
    QCoro::Task<std::optional<HttpResponse>> onError(HttpError& error) override;
};

} // namespace gs
