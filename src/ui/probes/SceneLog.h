#pragma once

#include "ui/probes/ContextFrameWatch.h"

#include <QFile>
#include <QObject>
#include <QQuickWindow>

#include <memory>

namespace gs {

// What the window shows after each new context, for tests that drive the real program: once a frame
// holding the new context has been drawn, one JSON line {"scene": n, "items": [{"name", "text"}]}
// lists the visible items that have an object name, with the text of those that show one. Animations
// are made still, so every line shows the settled scene.
class SceneLog : public QObject {
public:
    // The file is created anew; when it cannot be, nothing is written and the reason is logged.
    SceneLog(QQuickWindow* window, const QString& path);

private:
    void write();

    QQuickWindow* m_window;
    QFile m_file;
    std::unique_ptr<ContextFrameWatch> m_watch;
    int m_scene = 0;
};

} // namespace gs
