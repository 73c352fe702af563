#pragma once

#include <functional>
#include <optional>

namespace gs {

// One registered error handler; an API handler may be limited to one HTTP status.
template <typename E> struct ErrorExecutor {
    std::optional<int> forCode;
    bool isDefault = false;
    std::function<void(const E&)> handler;
};

} // namespace gs
