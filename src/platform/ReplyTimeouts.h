#pragma once

#include "platform/HttpError.h"
#include "platform/HttpRequestOptions.h"
#include "support/time/Scheduler.h"

#include <QMetaObject>
#include <QNetworkReply>

#include <optional>

namespace gs {

// Watches one reply through its three phases (connecting, sending, receiving) and aborts it when a
// phase stays silent longer than its limit. Sending and receiving restart the limit on progress.
// Qt 6.4 emits no requestSent for HTTP/1.1 (measured), so there a request counts as connecting
// until its upload progresses or its response begins.
class ReplyTimeouts {
public:
    ReplyTimeouts(QNetworkReply& reply, Scheduler& scheduler, const HttpRequestOptions& options);
    ~ReplyTimeouts();
    ReplyTimeouts(const ReplyTimeouts&) = delete;
    ReplyTimeouts& operator=(const ReplyTimeouts&) = delete;

    // The phase that ran out, when the reply was aborted for it.
    std::optional<HttpError::Type> expired() const { return m_expired; }
    Milliseconds limit(HttpError::Type phase) const;

private:
    void enter(HttpError::Type phase);

    QNetworkReply& m_reply;
    Scheduler& m_scheduler;
    Milliseconds m_connect, m_send, m_receive;
    HttpError::Type m_phase = HttpError::Type::connectionTimeout;
    std::optional<HttpError::Type> m_expired;
    TimerHandle m_timer;
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace gs
