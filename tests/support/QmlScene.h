#pragma once

#include "ui/kit/Motion.h"
#include "ui/shell/RootWindow.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

namespace gs::test {

// One piece of the product's QML alone in a window, with what the real window's engine has and every
// animation still. `source` is a whole QML document whose root is a Window.
class QmlScene {
public:
    bool load(const QByteArray& source, const QUrl& url) {
        Motion::instance().setStill(true);
        RootWindow::configureEngine(m_engine);
        m_engine.loadData(source, url);
        m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().value(0));
        return m_window && QTest::qWaitForWindowExposed(m_window);
    }

    QQmlApplicationEngine& engine() { return m_engine; }
    QQuickWindow* window() const { return m_window; }

private:
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
};

} // namespace gs::test
