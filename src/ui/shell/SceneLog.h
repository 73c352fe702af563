#pragma once

#include <QFile>
#include <QObject>
#include <QQuickWindow>

#include <atomic>
#include <memory>

namespace gs {

class EventBusSubscriber;

// What the window shows after each new context, for tests that drive the real program: once a frame
// holding the new context has been drawn, one JSON line {"scene": n, "items": [{"name", "text"}]}
// lists the visible items that have an object name, with the text of those that show one. Animations
// are made still, so every line shows the settled scene. Uses ToolsEventBus.
class SceneLog : public QObject {
public:
    // The file is created anew; when it cannot be, nothing is written and the reason is logged.
    SceneLog(QQuickWindow* window, const QString& path);
    ~SceneLog() override;

private:
    enum Stage { Settled, ContextChanged, Synchronized };

    void write();

    QQuickWindow* m_window;
    QFile m_file;
    std::shared_ptr<EventBusSubscriber> m_subscription;
    // Moved on by the render thread too: a frame counts only when it synchronised after the change.
    std::atomic<Stage> m_stage{Settled};
    int m_scene = 0;
};

} // namespace gs
