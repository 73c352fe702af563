/*
 * Writes the visible named items of the window as one JSON line per drawn context.
 * ContextFrameWatch decides when, write() walks the item tree from the content item, and the scene
 * number counts the lines from 1.
 */
#include "ui/probes/SceneLog.h"

#include "support/json/Json.h"
#include "support/logger/Log.h"
#include "ui/kit/Motion.h"

#include <QQuickItem>

namespace gs {

namespace {

void collectVisible(const QQuickItem* item, Json& items) {
    // Returning here drops the whole subtree. For opacity this is needed, because a child of a
    // fully transparent item still reports its own opacity.
    if (!item->isVisible() || item->opacity() <= 0) return;
    if (!item->objectName().isEmpty()) {
        Json entry{{"name", item->objectName().toStdString()}};
        const QVariant text = item->property("text");
        // An item without a "text" property gets no "text" key, while an empty text is still
        // written as "".
        if (text.isValid()) entry["text"] = text.toString().toStdString();
        items.push_back(std::move(entry));
    }
    for (const QQuickItem* child : item->childItems()) collectVisible(child, items);
}

} // namespace

SceneLog::SceneLog(QQuickWindow* window, const QString& path) : QObject(window), m_window(window), m_file(path) {
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        logE(QStringLiteral("Scene log not written: ") + path, m_file.errorString());
        // Without a watch write() is never called, and animations keep running.
        return;
    }
    Motion::instance().setStill(true);
    m_watch = std::make_unique<ContextFrameWatch>(window, nullptr, [this] { write(); });
}

void SceneLog::write() {
    Json items = Json::array();
    collectVisible(m_window->contentItem(), items);
    const Json line{{"scene", ++m_scene}, {"items", std::move(items)}};
    m_file.write(QByteArray::fromStdString(line.dump()) + '\n');
    // Flushed per line so that a test reading the file meanwhile sees the scene at once.
    m_file.flush();
}

} // namespace gs
