/*
 * Keeps one phase per press, and only a press still in Pressed can turn into a tap, a long press
 * or a drag, so one press reports at most one of them.
 */
#include "ui/kit/PressGesture.h"

#include "support/di/ServiceRegistry.h"

#include <QGuiApplication>
#include <QLineF>
#include <QPointer>
#include <QStyleHints>

namespace gs {

void PressGesture::press(QPointF at) {
    m_phase = Phase::Pressed;
    m_pressedAt = at;
    // Null once the gesture is destroyed, so a hold that fires later does nothing.
    QPointer<PressGesture> self(this);
    m_holdTimer = service<Scheduler>()->singleShot(
        Milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval()), [self] {
            if (!self || self->m_phase != Phase::Pressed) return;
            self->m_phase = Phase::Held;
            Q_EMIT self->longPressed();
        });
}

void PressGesture::move(QPointF at) {
    if (m_phase != Phase::Pressed) return;
    if (QLineF(m_pressedAt, at).length() < QGuiApplication::styleHints()->startDragDistance()) return;
    m_holdTimer.cancel();
    m_phase = Phase::Dragged;
    Q_EMIT dragStarted();
}

void PressGesture::release() {
    m_holdTimer.cancel();
    // Read before the phase is reset; after a long press or a drag the release reports nothing.
    const bool tap = m_phase == Phase::Pressed;
    m_phase = Phase::Idle;
    if (tap) Q_EMIT tapped();
}

void PressGesture::cancel() {
    m_holdTimer.cancel();
    m_phase = Phase::Idle;
}

} // namespace gs
