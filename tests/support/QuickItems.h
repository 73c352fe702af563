#pragma once

#include <QQuickItem>
#include <QQuickWindow>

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

} // namespace gs::test
