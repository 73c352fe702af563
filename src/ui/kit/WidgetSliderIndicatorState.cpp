/*
 * Rebuilds the look and font when the count, the circle limit, the design or the scale changes,
 * then announces it.
 */
#include "ui/kit/WidgetSliderIndicatorState.h"

#include "branding/tools/TextStyleFont.h"

namespace gs {

WidgetSliderIndicatorState::WidgetSliderIndicatorState(QObject* parent) : ViewState(parent, Design | Scale) {
    refresh(context());
}

void WidgetSliderIndicatorState::setCount(int count) {
    if (count == m_count) return;
    m_count = count;
    refresh(context());
}

void WidgetSliderIndicatorState::setCurrent(int current) {
    if (current == m_current) return;
    m_current = current;
    // The look does not depend on the current page, so a signal is enough.
    Q_EMIT changed();
}

void WidgetSliderIndicatorState::setCircleLimit(int limit) {
    if (limit == m_circleLimit) return;
    m_circleLimit = limit;
    refresh(context());
}

void WidgetSliderIndicatorState::refresh(const AppContext&) {
    m_look = kit::sliderIndicatorLook(m_count, m_circleLimit);
    // A hidden indicator's text style was never filled in, so no font is made from it.
    m_font = m_look.visible ? textStyleFont(m_look.textStyle) : QFont();
    Q_EMIT changed();
}

} // namespace gs
