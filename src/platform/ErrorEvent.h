#pragma once

#include "support/json/Json.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace gs {

// One report for the error-tracking service, before the client adds its own fields.
struct ErrorEvent {
    QString exceptionType;
    QString exceptionValue;
    std::optional<QString> mechanismType;
    std::optional<QString> mechanismDescription;
    // The failed HTTP request (url, method, headers, query_string, data) and its response context.
    std::optional<Json> request;
    std::optional<Json> response;
    std::optional<QString> transaction;
    std::vector<std::pair<QString, QString>> tags;
};

} // namespace gs
