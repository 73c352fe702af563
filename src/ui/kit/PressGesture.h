#pragma once

#include "support/time/Scheduler.h"

#include <QObject>
#include <QPointF>
#include <QQmlEngine>

namespace gs {

// One press on an item read as a tap, a long press or the start of a drag. The hold is timed on the
// Scheduler, so a long press is tested in virtual time; the thresholds are the platform's.
class PressGesture : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PressGesture(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void press(QPointF at);
    Q_INVOKABLE void move(QPointF at);
    Q_INVOKABLE void release();
    // The press went elsewhere (a list took it as a flick): nothing is reported.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void tapped();
    void longPressed();
    void dragStarted();

private:
    enum class Phase { Idle, Pressed, Held, Dragged };

    Phase m_phase = Phase::Idle;
    QPointF m_pressedAt;
    TimerHandle m_holdTimer;
};

} // namespace gs
