/*
 * Writes the visible named items as a JSON line once a drawn frame holds a changed context. The
 * change sets the stage to ContextChanged, the next synchronisation moves it to Synchronized, and
 * the queued frame slot moves it to Settled and writes. A further change before that write starts
 * the stages over, so both changes share one line.
 */
#include "ui/shell/SceneLog.h"

#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"
#include "support/json/Json.h"
#include "support/logger/Log.h"
#include "ui/kit/Motion.h"

#include <QQuickItem>

namespace gs {

namespace {

void collectVisible(const QQuickItem* item, Json& items) {
    // A hidden or fully transparent item takes its whole subtree out of the list, while an unnamed
    // one is still searched.
    if (!item->isVisible() || item->opacity() <= 0) return;
    if (!item->objectName().isEmpty()) {
        Json entry{{"name", item->objectName().toStdString()}};
        const QVariant text = item->property("text");
        if (text.isValid()) entry["text"] = text.toString().toStdString();
        items.push_back(std::move(entry));
    }
    for (const QQuickItem* child : item->childItems()) collectVisible(child, items);
}

} // namespace

SceneLog::SceneLog(QQuickWindow* window, const QString& path) : QObject(window), m_window(window), m_file(path) {
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        logE(QStringLiteral("Scene log not written: ") + path, m_file.errorString());
        return;
    }
    Motion::instance().setStill(true);
    m_subscription = service<ToolsEventBus>()->subscribe<EventAppContextChanged>([this](const EventAppContextChanged&) {
        m_stage = ContextChanged;
        // Asks for a frame even if the change alters nothing on screen; otherwise the line might
        // never come.
        m_window->update();
    });
    connect(
        window, &QQuickWindow::beforeSynchronizing, this,
        [this] {
            Stage changed = ContextChanged;
            m_stage.compare_exchange_strong(changed, Synchronized);
        },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            Stage synchronized = Synchronized;
            if (m_stage.compare_exchange_strong(synchronized, Settled)) write();
        },
        Qt::QueuedConnection);
}

SceneLog::~SceneLog() {
    if (m_subscription) service<ToolsEventBus>()->unsubscribe(m_subscription);
}

void SceneLog::write() {
    Json items = Json::array();
    collectVisible(m_window->contentItem(), items);
    const Json line{{"scene", ++m_scene}, {"items", std::move(items)}};
    m_file.write(QByteArray::fromStdString(line.dump()) + '\n');
    // Lets a reader see the line while the program is still running.
    m_file.flush();
}

} // namespace gs
