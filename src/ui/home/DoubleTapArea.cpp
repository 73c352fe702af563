/*
 * Feeds presses and releases to one recognizer, whether they arrive through the child filter or
 * through this item's own handlers, and emits doubleTapped when a release completes the pair.
 * Watching a child's event never consumes it.
 */
#include "ui/home/DoubleTapArea.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace gs {

DoubleTapArea::DoubleTapArea(QQuickItem* parent)
    : QQuickItem(parent), m_recognizer(QGuiApplication::styleHints()->mouseDoubleClickInterval(),
                                       QGuiApplication::styleHints()->startDragDistance()) {
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void DoubleTapArea::observe(QEvent* event) {
    if (!event->isPointerEvent()) return;
    auto* pointer = static_cast<QPointerEvent*>(event);
    // Events with several touch points are skipped, so the recognizer follows one position at a
    // time.
    if (pointer->pointCount() != 1) return;
    const QEventPoint& point = pointer->point(0);
    // Scene coordinates stay comparable between events delivered to different children.
    const QPointF at = point.scenePosition();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: m_recognizer.press(at); break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        if (m_recognizer.release(at, pointer->timestamp())) Q_EMIT doubleTapped();
        break;
    default: break;
    }
}

bool DoubleTapArea::childMouseEventFilter(QQuickItem*, QEvent* event) {
    observe(event);
    return false; // the child keeps its press
}

void DoubleTapArea::mousePressEvent(QMouseEvent* event) { observe(event); }
void DoubleTapArea::mouseReleaseEvent(QMouseEvent* event) { observe(event); }
void DoubleTapArea::touchEvent(QTouchEvent* event) { observe(event); }

} // namespace gs
