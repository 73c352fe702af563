#pragma once

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace gs::test {

// Finds an item by object name in the visual tree: items a Repeater or Loader creates are not
// always QObject children of the window, so findChild alone misses them.
inline QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

inline QQuickItem* findItem(QQuickWindow* window, const QString& name) {
    return window ? findItem(window->contentItem(), name) : nullptr;
}

// A click in the middle of an item; a still press animation runs before the action.
inline void clickCentre(QQuickWindow* window, QQuickItem* item) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    QCoreApplication::processEvents();
}

} // namespace gs::test
