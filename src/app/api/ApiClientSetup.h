#pragma once

#include "platform/HttpClient.h"

#include <QString>

#include <memory>

namespace gs {

// What the terminals and payloads clients share: the bearer token on every request, a client that
// repeats requests after a token renewal, and paths built from values.
class ApiClientSetup {
public:
    // Adds "Authorization: Bearer <token>" while a token is held, unless the request asks "not_auth".
    static void configureAuthorizedRequest(HttpRequestOptions& options);
    static std::shared_ptr<HttpClient> instanceRetryClient();
    // One path segment, percent-encoded so that no character of the value can change the path;
    // std::invalid_argument for a value that would be no segment of its own.
    static QString pathSegment(const QString& value);
};

} // namespace gs
