#pragma once

#include <QObject>
#include <QQuickWindow>

#include <atomic>
#include <functional>
#include <memory>

namespace gs {

class EventBusSubscriber;

// Tells when the window has drawn the current context: `changed` at each new context, `drawn` once a
// frame synchronised after the latest change has been swapped (changes before that frame share one
// `drawn`). Both are called on the UI thread; neither after the watch is gone. Uses ToolsEventBus.
class ContextFrameWatch : public QObject {
public:
    ContextFrameWatch(QQuickWindow* window, std::function<void()> changed, std::function<void()> drawn);
    ~ContextFrameWatch() override;

private:
    enum Stage { Settled, ContextChanged, Synchronized };

    std::function<void()> m_changed;
    std::function<void()> m_drawn;
    std::shared_ptr<EventBusSubscriber> m_subscription;
    // Moved on by the render thread too: a frame counts only when it synchronised after the change.
    std::atomic<Stage> m_stage{Settled};
};

} // namespace gs
