#pragma once

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>
#include <QString>

namespace gs {

// Loads the root window, reports QML errors as toolkit errors and feeds the window's metrics to the scale.
class RootWindow {
public:
    // screen: an index or a name; empty for the primary screen. Not full screen: a normal resizable
    // window, of windowSize when that is valid.
    bool load(const QString& screen, bool fullScreen, QSize windowSize = {});
    QQuickWindow* window() const { return m_window; }
    QQmlApplicationEngine& engine() { return m_engine; }

    // What every engine showing the product's QML needs: the module's import path and the image
    // providers. Tests and the gallery that load a piece of QML alone use it too.
    static void configureEngine(QQmlEngine& engine);

private:
    void followWindowMetrics();

    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
};

} // namespace gs
