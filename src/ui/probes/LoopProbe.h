#pragma once

#include "support/time/Scheduler.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <optional>

class QQuickWindow;

namespace gs {

// A measuring aid for the hostile-input benchmark, on only when GUEST_SCREEN_LOOP_PROBE is set:
// prints to standard error the longest time the event loop did not turn, each frame drawn, and the
// order number of the context a drawn frame shows, with monotonic times the benchmarks share.
// Lives as long as the window. Uses: Scheduler, ServiceAppContext.
class LoopProbe : public QObject {
public:
    static bool isWanted();
    explicit LoopProbe(QQuickWindow* window);

private:
    void onTick();
    void onFrame();

    TimerHandle m_ticks;
    QElapsedTimer m_sinceTick;
    qint64 m_windowStart = 0;
    qint64 m_longestGap = 0;
    qint64 m_frames = 0;
    std::optional<QString> m_drawnOrder;
};

} // namespace gs
