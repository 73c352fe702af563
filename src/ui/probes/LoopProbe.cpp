/*
 * Measures how long the event loop stalls and when frames reach the screen, writing both to
 * standard error. A periodic tick records the longest gap between two of its own calls and reports
 * it per window of time, and each swapped frame adds its own line.
 */
#include "ui/probes/LoopProbe.h"

#include "app/services/ServiceAppContext.h"
#include "support/di/ServiceRegistry.h"

#include <QQuickWindow>

#include <cstdio>

namespace gs {

namespace {

constexpr Milliseconds kTick{5};
constexpr qint64 kReportEveryMs = 250;

// A freshly started timer's reference time is the current reading of the system's clock, so stamps
// can be compared between processes on one machine.
qint64 monotonicMs() {
    QElapsedTimer now;
    now.start();
    return now.msecsSinceReference();
}

void print(const QString& line) {
    std::fprintf(stderr, "loop-probe %s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

} // namespace

// Unset, "0" or text that is not a number reads as 0 or another value than 1 and leaves the probe
// off.
bool LoopProbe::isWanted() { return qEnvironmentVariableIntValue("GUEST_SCREEN_LOOP_PROBE") == 1; }

LoopProbe::LoopProbe(QQuickWindow* window) : QObject(window) {
    m_sinceTick.start();
    m_windowStart = monotonicMs();
    m_ticks = service<Scheduler>()->periodic(kTick, [this] { onTick(); });
    connect(window, &QQuickWindow::frameSwapped, this, [this] { onFrame(); });
}

void LoopProbe::onTick() {
    // The gap includes the tick's own 5 ms: with ticks on time it stays near 5, and a handler that
    // blocks for 80 ms raises it to 80 or more.
    m_longestGap = std::max(m_longestGap, m_sinceTick.restart());
    const qint64 now = monotonicMs();
    // A stall longer than the window is reported by the first tick after it, so windows may last
    // longer than 250 ms.
    if (now - m_windowStart < kReportEveryMs) return;
    print(QStringLiteral("stall-ms %1 at-ms %2").arg(m_longestGap).arg(now));
    m_windowStart = now;
    m_longestGap = 0;
}

void LoopProbe::onFrame() {
    print(QStringLiteral("frame %1 at-ms %2").arg(++m_frames).arg(monotonicMs()));
    const auto context = service<ServiceAppContext>()->context();
    const std::optional<QString> order = context && context->order ? context->order->number : std::nullopt;
    // An order is printed at its first frame only; later frames with the same number, or with no
    // order, add just the frame line.
    if (!order || order == m_drawnOrder) return;
    m_drawnOrder = order;
    print(QStringLiteral("drawn %1 at-ms %2").arg(*order).arg(monotonicMs()));
}

} // namespace gs
