/*
 * Calls a button's QML callback and keeps the running flag set while the PendingAction it returned
 * is unfinished; taps during that time are dropped, not queued.
 */
#include "ui/kit/ActionRunner.h"

#include "support/logger/Log.h"
#include "ui/kit/PendingAction.h"

namespace gs {

void ActionRunner::run(const QJSValue& action) {
    if (!m_isEnabled || m_running || !action.isCallable()) return;
    const QJSValue result = QJSValue(action).call();
    if (result.isError()) {
        logE(QStringLiteral("Button action failed"), result.toString());
        return;
    }
    auto* pending = qobject_cast<PendingAction*>(result.toQObject());
    // Synchronous actions end here. An already finished one must not set the flag, as no later
    // `finished` could be counted on to clear it.
    if (!pending || pending->isFinished()) return;
    setRunning(true);
    connect(pending, &PendingAction::finished, this, [self = QPointer<ActionRunner>(this)] {
        if (self) self->setRunning(false);
    });
}

void ActionRunner::setRunning(bool running) {
    if (m_running == running) return;
    m_running = running;
    Q_EMIT runningChanged();
}

} // namespace gs
