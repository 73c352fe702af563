#pragma once

#include "platform/HttpError.h"
#include "platform/HttpRequestOptions.h"
#include "platform/HttpResponse.h"

#include <QCoroTask>

#include <optional>

namespace gs {

// A hook of HttpClient. Request hooks may change the request; error hooks may replace the error
// (assign to it) and pass it on with none, or end the request successfully with a response.
class HttpInterceptor {
public:
    virtual ~HttpInterceptor() = default;

    virtual QCoro::Task<void> onRequest(HttpRequestOptions& options) {
        Q_UNUSED(options);
        co_return;
    }
    virtual QCoro::Task<void> onResponse(HttpResponse& response) {
        Q_UNUSED(response);
        co_return;
    }
    virtual QCoro::Task<std::optional<HttpResponse>> onError(HttpError& error) {
        Q_UNUSED(error);
        co_return std::nullopt;
    }
};

} // namespace gs
