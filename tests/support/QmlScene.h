#pragma once

#include "ui/kit/TintedIconProvider.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

namespace gs::test {

// One piece of the product's QML alone in a window, with the module and the tinted icons the real
// window provides. `source` is a whole QML document whose root is a Window.
class QmlScene {
public:
    bool load(const QByteArray& source, const QUrl& url) {
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml")); // Qt 6.4 does not look there by itself
        m_engine.addImageProvider(QString::fromLatin1(TintedIconProvider::kId), new TintedIconProvider());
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
