#pragma once

#include "platform/ErrorEvent.h"
#include "platform/HttpError.h"

namespace gs {

// Reports a failed HTTP request to error tracking with its request, response and tags attached.
class FailedRequestInterceptor {
public:
    // How long a body may be to be attached, in characters.
    enum class BodyLimit { never, small, medium, always };

    static constexpr const char* kExceptionType = "HttpClientError";
    static constexpr const char* kMechanism = "http.client";

    FailedRequestInterceptor(BodyLimit requestBodyLimit, BodyLimit responseBodyLimit)
        : m_requestBodyLimit(requestBodyLimit), m_responseBodyLimit(responseBodyLimit) {}

    // Fire-and-forget: without a response the error is reported plainly, otherwise as an event.
    void onError(const HttpError& error) const;

    // The event for an error that carries a response.
    ErrorEvent eventFor(const HttpError& error) const;

private:
    BodyLimit m_requestBodyLimit;
    BodyLimit m_responseBodyLimit;
};

} // namespace gs
