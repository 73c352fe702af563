/*
 * Answers QML's questions about the page indicator by passing the page count and circle limit to
 * home::indicatorLook and returning one field of the result. Nothing is cached, so a getter
 * reflects the current properties whenever it is read, and bindings depend on the changed signal
 * to read again.
 */
#include "ui/home/PageIndicatorLook.h"

#include "ui/home/HomeRules.h"

namespace gs {

// The app context plays no part in this look, so the base is given Design and Scale explicitly,
// unlike ScreenHomeState, which takes the base's default.
PageIndicatorLook::PageIndicatorLook(QObject* parent) : ViewState(parent, Design | Scale) {}

bool PageIndicatorLook::shown() const { return home::indicatorLook(m_count, m_circleLimit).visible; }
bool PageIndicatorLook::usesText() const { return home::indicatorLook(m_count, m_circleLimit).usesText; }
// Built from the count and the current page alone; the circle limit has no say, so QML should
// consult usesText before showing it.
QString PageIndicatorLook::text() const { return home::indicatorText(m_count, m_current); }
QColor PageIndicatorLook::containerColor() const { return home::indicatorLook(m_count, m_circleLimit).container; }
double PageIndicatorLook::containerRadius() const {
    return home::indicatorLook(m_count, m_circleLimit).containerRadius;
}
QColor PageIndicatorLook::currentColor() const { return home::indicatorLook(m_count, m_circleLimit).current; }
QColor PageIndicatorLook::otherColor() const { return home::indicatorLook(m_count, m_circleLimit).other; }
QColor PageIndicatorLook::otherBorder() const { return home::indicatorLook(m_count, m_circleLimit).otherBorder; }
double PageIndicatorLook::otherBorderWidth() const {
    return home::indicatorLook(m_count, m_circleLimit).otherBorderWidth;
}
double PageIndicatorLook::otherSize() const { return home::indicatorLook(m_count, m_circleLimit).otherSize; }
QColor PageIndicatorLook::textColor() const { return home::indicatorLook(m_count, m_circleLimit).text; }

} // namespace gs
