#pragma once

#include <memory>

namespace gs {

// Keeps the display on and the system from sleeping while it lives: a guest screen that goes dark is no
// use to the guest. Where the system offers no way, a log line says so and the program goes on.
class DisplayAwake {
public:
    DisplayAwake();
    ~DisplayAwake();
    DisplayAwake(const DisplayAwake&) = delete;
    DisplayAwake& operator=(const DisplayAwake&) = delete;

private:
    struct Hold;
    std::unique_ptr<Hold> m_hold;
};

} // namespace gs
