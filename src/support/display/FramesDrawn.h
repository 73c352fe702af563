#pragma once

#include <QtGlobal>

#include <atomic>

namespace gs {

// The frames the window has drawn since start-up. Counted from the render thread, so callers there
// hold the instance rather than look it up.
class FramesDrawn {
public:
    void add() { m_count.fetch_add(1, std::memory_order_relaxed); }
    quint64 count() const { return m_count.load(std::memory_order_relaxed); }

private:
    std::atomic<quint64> m_count{0};
};

} // namespace gs
