/*
 * Passes each new payload or search text to the rows before emitting changed, so listeners find
 * the rows already updated.
 */
#include "ui/technician/WidgetDebugDataState.h"

namespace gs {

void WidgetDebugDataState::setPayload(const QVariant& payload) {
    // A variant that cannot convert yields a default-constructed payload.
    m_payload = payload.value<DebugPayload>();
    m_rows.setPayload(m_payload);
    Q_EMIT changed();
}

void WidgetDebugDataState::setSearchText(const QString& text) {
    if (text == m_searchText) return;
    m_searchText = text;
    m_rows.setSearchText(text);
    Q_EMIT changed();
}

} // namespace gs
