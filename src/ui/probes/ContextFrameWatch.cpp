/*
 * Follows a context change through the renderer with one atomic stage: the bus sets
 * ContextChanged, the next synchronisation moves it to Synchronized, and the swap after that
 * settles it and calls `drawn`. Frames that come while the stage is Settled report nothing.
 */
#include "ui/probes/ContextFrameWatch.h"

#include "app/services/ServiceAppContext.h"
#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"

namespace gs {

// `changed` may be empty, but `drawn` is called without a check and must be set.
ContextFrameWatch::ContextFrameWatch(QQuickWindow* window, std::function<void()> changed, std::function<void()> drawn)
    : m_changed(std::move(changed)), m_drawn(std::move(drawn)) {
    m_subscription =
        service<ToolsEventBus>()->subscribe<EventAppContextChanged>([this, window](const EventAppContextChanged&) {
            m_stage = ContextChanged;
            if (m_changed) m_changed();
            // Asks for a frame even when the new context alters nothing on the screen; otherwise
            // `drawn` might never come.
            window->update();
        });
    connect(
        window, &QQuickWindow::beforeSynchronizing, this,
        [this] {
            Stage changed = ContextChanged;
            // The direct connection runs this during synchronisation itself, on the render thread
            // when there is one. A failed exchange overwrites `changed`, hence a fresh local each
            // time.
            m_stage.compare_exchange_strong(changed, Synchronized);
        },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            Stage synchronized = Synchronized;
            // If a newer context arrived before this queued call, the stage is ContextChanged
            // again, the exchange fails and `drawn` waits for a later frame.
            if (m_stage.compare_exchange_strong(synchronized, Settled)) m_drawn();
        },
        Qt::QueuedConnection);
}

// The bus handler captures this, so it must be removed before the members go.
ContextFrameWatch::~ContextFrameWatch() { service<ToolsEventBus>()->unsubscribe(m_subscription); }

} // namespace gs
