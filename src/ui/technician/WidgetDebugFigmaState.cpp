/*
 * Keeps no copy of the link or the switch: reads and writes go straight to ToolsFigma.
 */
#include "ui/technician/WidgetDebugFigmaState.h"

#include "support/async/Async.h"
#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"
#include "ui/technician/ToolsFigma.h"

namespace gs {

WidgetDebugFigmaState::WidgetDebugFigmaState(QObject* parent) : ViewState(parent, Design) {}

QString WidgetDebugFigmaState::url() const { return service<ToolsFigma>()->getFigmaUrl(); }

void WidgetDebugFigmaState::setUrl(const QString& url) {
    // The task runs at once up to its first suspension, so the link is already stored when changed
    // makes QML read it again.
    startDetached(service<ToolsFigma>()->setFigmaUrl(url));
    Q_EMIT changed();
}

bool WidgetDebugFigmaState::enabled() const { return service<ToolsFigma>()->isFigmaEnabled(); }

void WidgetDebugFigmaState::setEnabled(bool value) {
    service<ToolsFigma>()->setFigmaEnabled(value);
    Q_EMIT changed();
    // setFigmaEnabled is silent, so the overlay learns of the switch from this event.
    service<ToolsEventBus>()->post(EventFigmaUpdate{});
}

} // namespace gs
