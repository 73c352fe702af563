/*
 * Drives a floating icon from two flags: the stored debug switch, read again on each refresh, and
 * a hidden flag that a drag sets. Taps and long presses start their screen requests detached, so
 * the handlers do not wait for the screen.
 */
#include "ui/kit/DebugOverlayState.h"

#include "branding/services/DesignHelpers.h"
#include "branding/services/ServiceLumoraDebug.h"
#include "support/async/Async.h"
#include "support/debug/DebugPayload.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/LoggerSetup.h"
#include "ui/kit/ScreenRequest.h"

namespace gs {

DebugOverlayState::DebugOverlayState(QObject* parent) : ViewState(parent, Design) {
    // The file output follows the stored switch on every screen that shows the overlay.
    startDetached(updateLogger(service<ServiceLumoraDebug>()->isSavedLogsInFile()));
    refresh(context());
}

void DebugOverlayState::refresh(const AppContext&) {
    m_isEnabled = service<ServiceLumoraDebug>()->isDebugEnabled();
    Q_EMIT changed();
}

QColor DebugOverlayState::backgroundColor() const {
    QColor color(isBasic() ? Qt::black : Qt::white);
    color.setAlphaF(0.12f);
    return color;
}

QColor DebugOverlayState::iconColor() const { return isBasic() ? QColor(Qt::black) : QColor(Qt::white); }

void DebugOverlayState::onIconTap(QObject* payloadSource) {
    QVariant payload;
    // invokeMethod returns false when the source has no debugPayload method returning a QVariant;
    // then, as for a null source or another payload type, the tap does nothing.
    if (!payloadSource || !QMetaObject::invokeMethod(payloadSource, "debugPayload", Q_RETURN_ARG(QVariant, payload)) ||
        !payload.canConvert<DebugPayload>())
        return;
    startDetached(openScreen(ScreenRequest::DebugData, {{QStringLiteral("payload"), payload}}));
}

void DebugOverlayState::onIconLongTap() { startDetached(openScreen(ScreenRequest::DebugScreen)); }

void DebugOverlayState::onDrag() {
    // Nothing clears the flag again, so changed goes out once however often a drag is reported.
    if (m_isHidden) return;
    m_isHidden = true;
    Q_EMIT changed();
}

} // namespace gs
