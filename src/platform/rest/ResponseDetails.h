#pragma once

#include "platform/rest/RequestException.h"

#include <exception>
#include <optional>

namespace gs {

// How a request ended: the data, or exactly one kind of error.
template <typename T> struct ResponseDetails {
    std::optional<T> data;
    std::exception_ptr networkError;
    std::exception_ptr otherError;
    std::optional<RequestException> apiError;
    bool isError = false;
};

} // namespace gs
