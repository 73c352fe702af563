#pragma once

#include "platform/HttpInterceptor.h"

#include <functional>

namespace gs {

// Lets the client's owner adjust every request before it leaves (the Authorization header).
class RequestConfigureInterceptor final : public HttpInterceptor {
public:
    using ConfigureRequest = std::function<void(HttpRequestOptions&)>;

    explicit RequestConfigureInterceptor(ConfigureRequest configureRequest)
        : m_configureRequest(std::move(configureRequest)) {}

    QCoro::Task<void> onRequest(HttpRequestOptions& options) override {
        if (m_configureRequest) m_configureRequest(options);
        co_return;
    }

private:
    ConfigureRequest m_configureRequest;
};

} // namespace gs
