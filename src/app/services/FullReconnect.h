#pragma once

#include <QCoroTask>
#include <QString>

namespace gs {

// The rebuild of the whole link as the listener and the terminals service ask for it: the listener
// when its queue or consumer is lost, the terminals service from its timer and when it is cleared.
// ServiceReconnectManager is the one; it drives both of them, so they reach it only through this face.
class FullReconnect {
public:
    virtual ~FullReconnect() = default;

    // Debounced; skipped while the display is not paired.
    virtual void requestFullReconnect(const QString& reason) = 0;
    virtual QCoro::Task<void> runFullReconnect(QString reason) = 0; // never fails
    // Drops a debounced request and a scheduled retry.
    virtual void cancelPending() = 0;
};

} // namespace gs
