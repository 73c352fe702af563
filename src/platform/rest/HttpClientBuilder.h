#pragma once

#include "platform/HttpClient.h"
#include "platform/rest/RequestConfigureInterceptor.h"

#include <functional>
#include <memory>

namespace gs {

// Builds the HTTP clients of the REST clients: 30-second time-outs, the request configuration
// first, the compact log next (with LogType::compact), then whatever configureClient adds.
class HttpClientBuilder {
public:
    enum class LogType { none = 1, compact = 2 };
    using ConfigureClient = std::function<void(HttpClient&)>;

    static std::shared_ptr<HttpClient> instanceClient(const ConfigureClient& configureClient,
                                                      RequestConfigureInterceptor::ConfigureRequest configureRequest,
                                                      LogType logType = LogType::compact);
};

} // namespace gs
