/*
 * Keeps a single notification and its automatic close, signalling QML on each change.
 */
#include "support/ui/ToolsFlushbar.h"

#include "support/AppSupport.h"

namespace gs {

void ToolsFlushbar::show(const QString& text, const QColor& color) {
    // The previous notification's timer must not close this one early.
    m_hideTimer.cancel();
    m_text = text;
    m_color = color;
    m_shown = true;
    Q_EMIT changed();
    m_hideTimer = m_scheduler->singleShot(kDisplayTime, [this] { close(); });
}

void ToolsFlushbar::showError(const QString& text) { show(text, AppSupport::color_flushbar_error); }

void ToolsFlushbar::showMessage(const QString& text) { show(text, AppSupport::color_flushbar_message); }

void ToolsFlushbar::close() {
    m_hideTimer.cancel();
    // Closing when nothing is shown emits no signal.
    if (!m_shown) return;
    m_shown = false;
    Q_EMIT changed();
}

} // namespace gs
