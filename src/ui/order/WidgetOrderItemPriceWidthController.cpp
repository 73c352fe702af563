/*
 * Collects cell widths until the expected number is reached, then fixes the maximum and reports it
 * once.
 */
#include "ui/order/WidgetOrderItemPriceWidthController.h"

#include "support/logger/Log.h"

namespace gs {

WidgetOrderItemPriceWidthController::WidgetOrderItemPriceWidthController(std::function<void()> onComplete)
    : m_onComplete(std::move(onComplete)) {}

void WidgetOrderItemPriceWidthController::checkWidth(double width) {
    if (m_isComplete) return;
    ++m_measuredCount;
    if (width > m_maxWidth) m_maxWidth = width;
    // Only an exact match completes, so set the expected count before the first check; a count of
    // 0 never matches.
    if (m_measuredCount != m_expectedCount) return;
    m_isComplete = true;
    logI(QStringLiteral("Orders fullCreated maxWidth[%1]")
             .arg(m_maxWidth == 0 ? QStringLiteral("null") : QString::number(m_maxWidth)));
    // Called last, so the callback already sees the final width and the completed state.
    if (m_onComplete) m_onComplete();
}

void WidgetOrderItemPriceWidthController::reset() {
    m_maxWidth = 0;
    m_expectedCount = 0;
    m_measuredCount = 0;
    m_isComplete = false;
}

} // namespace gs
