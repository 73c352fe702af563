#include "ui/order/WidgetOrderItemPriceWidthController.h"

#include "support/logger/Log.h"

#include <QQuickWindow>

namespace gs {

WidgetOrderItemPriceWidthController::WidgetOrderItemPriceWidthController(QObject* parent) : QObject(parent) {}

void WidgetOrderItemPriceWidthController::setExpectedCount(int count) {
    m_expectedCount = count;
    Q_EMIT progressChanged();
}

void WidgetOrderItemPriceWidthController::layout(QQuickItem* cell) {
    if (!cell || m_isComplete) return;
    m_pending << cell;
    QQuickWindow* window = cell->window();
    if (!window || window == m_window) return;
    if (m_window) disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    connect(window, &QQuickWindow::frameSwapped, this, &WidgetOrderItemPriceWidthController::measurePending);
    window->update(); // a frame must follow even when nothing else changed
}

void WidgetOrderItemPriceWidthController::measurePending() {
    // Measured in the order the cells were laid out.
    const QList<QPointer<QQuickItem>> cells = std::exchange(m_pending, {});
    for (const QPointer<QQuickItem>& cell : cells)
        if (cell) checkWidth(cell->width());
}

void WidgetOrderItemPriceWidthController::checkWidth(double width) {
    if (m_isComplete) return;
    ++m_measuredCount;
    if (width > m_maxWidth) m_maxWidth = width;
    if (m_measuredCount == m_expectedCount) {
        m_isComplete = true;
        m_pending.clear();
        logI(QStringLiteral("Orders fullCreated maxWidth[%1]")
                 .arg(m_maxWidth == 0 ? QStringLiteral("null") : QString::number(m_maxWidth)));
    }
    Q_EMIT progressChanged();
    if (!m_isComplete) return;
    Q_EMIT changed();
    Q_EMIT completed();
}

void WidgetOrderItemPriceWidthController::reset() {
    m_maxWidth = 0;
    m_expectedCount = 0;
    m_measuredCount = 0;
    m_isComplete = false;
    m_pending.clear();
    Q_EMIT progressChanged();
    Q_EMIT changed();
}

} // namespace gs
