#pragma once

#include "platform/HttpInterceptor.h"
#include "support/time/Scheduler.h"

#include <QCoroTask>
#include <QNetworkAccessManager>

#include <memory>
#include <vector>

namespace gs {

struct HttpTimeouts {
    Milliseconds connect{30000};
    Milliseconds send{30000};
    Milliseconds receive{30000};
};

// HTTP on QNetworkAccessManager: time-outs through the Scheduler, interceptors run in order around
// every request, JSON and form bodies, and a status outside 2xx failing with the response attached.
class HttpClient {
public:
    // The backends answer with small JSON documents; anything near this is a fault or an attack.
    static constexpr qint64 kMaxAnswerBytes = 16 * 1024 * 1024;

    explicit HttpClient(std::shared_ptr<Scheduler> scheduler, HttpTimeouts timeouts = {});

    void addInterceptor(std::shared_ptr<HttpInterceptor> interceptor);
    void insertInterceptor(std::size_t position, std::shared_ptr<HttpInterceptor> interceptor);

    // Runs the request through this client's interceptors; throws HttpError.
    QCoro::Task<HttpResponse> fetch(HttpRequestOptions options);

private:
    QCoro::Task<HttpResponse> transmit(const HttpRequestOptions& options);

    std::shared_ptr<Scheduler> m_scheduler;
    HttpTimeouts m_timeouts;
    std::vector<std::shared_ptr<HttpInterceptor>> m_interceptors;
    QNetworkAccessManager m_manager;
};

} // namespace gs
