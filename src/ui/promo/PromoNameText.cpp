/*
 * Repaints when its title state changes and leaves the drawing to that state.
 */
#include "ui/promo/PromoNameText.h"

#include <QPainter>

namespace gs {

void PromoNameText::setTitle(WidgetPromoNameState* title) {
    if (title == m_title) return;
    // Otherwise a replaced title would go on triggering repaints here.
    if (m_title) disconnect(m_title, nullptr, this, nullptr);
    m_title = title;
    if (m_title) connect(m_title, &ViewState::changed, this, [this] { update(); });
    Q_EMIT titleChanged();
    update();
}

void PromoNameText::paint(QPainter* painter) {
    // The QPointer turns null when the title is destroyed elsewhere.
    if (!m_title) return;
    painter->setRenderHint(QPainter::TextAntialiasing);
    m_title->paint(painter);
}

} // namespace gs
