#pragma once

#include "platform/HttpRequestOptions.h"
#include "support/logger/LogEvent.h"

#include <QString>

#include <vector>

namespace gs {

// Where log batches go and the basic credential that opens the door.
struct LogPushTarget {
    QString baseUrl; // empty: log shipping is off
    QString user;
    QString password;

    bool isEnabled() const { return !baseUrl.isEmpty(); }
    // "Basic " and the Base64 of user:password.
    QString authorization() const;
};

// The log server's push request for one batch: one stream with the given labels, the events in
// queue order, each stamped with its time in nanoseconds since the epoch.
HttpRequestOptions logPushRequest(const LogPushTarget& target, const Json& labels, const std::vector<LogEvent>& events);

} // namespace gs
