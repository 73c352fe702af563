#pragma once

#include <stdexcept>

namespace gs {

// The outcome of a request whose progress overlay the user cancelled.
class RequestCanceledError : public std::runtime_error {
public:
    RequestCanceledError() : std::runtime_error("Was Skip") {}
};

} // namespace gs
