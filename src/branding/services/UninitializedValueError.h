#pragma once

#include <stdexcept>

namespace gs {

// A value read before anything set it (the build config before the first one was applied).
class UninitializedValueError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace gs
