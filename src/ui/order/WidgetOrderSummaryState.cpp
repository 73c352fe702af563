/*
 * Compares a freshly computed order summary and style with the ones shown last and announces just
 * the property groups that differ. refresh() first works out every difference, then stores the new
 * values, then emits, so a handler that reads other properties during a signal already finds the
 * new state. The constructor runs the same refresh once to fill the fields.
 */
#include "ui/order/WidgetOrderSummaryState.h"

#include "branding/tools/TextStyleFont.h"
#include "branding/translate/AppTranslates.h"
#include "ui/order/OrderRules.h"

namespace gs {

WidgetOrderSummaryState::WidgetOrderSummaryState(QObject* parent) : ViewState(parent) { refresh(context()); }

WidgetOrderSummaryState::Style WidgetOrderSummaryState::currentStyle() {
    // The values are matched to Style's fields by position alone, so swapping two labels or two
    // fonts would still compile and show the wrong one.
    return {AppTranslates::toUpperCaseIfDefault(AppTranslates::orderSummaryName),
            AppTranslates::toUpperCaseIfDefault(AppTranslates::orderSummaryDiscount),
            AppTranslates::toUpperCaseIfDefault(AppTranslates::orderSummaryPoints),
            AppTranslates::toUpperCaseIfDefault(AppTranslates::orderSummaryTotal),
            order::textColor(),
            textStyleFont(order::summaryStyle()),
            textStyleFont(order::totalStyle()),
            order::valueColor(false),
            order::valueColor(true)};
}

void WidgetOrderSummaryState::refresh(const AppContext& context) {
    const SummaryView view = summaryView(orderOf(context), context.roundingRule);
    Style style = currentStyle();
    const QColor pointsColor = order::valueColor(view.pointsHighlighted);
    // Every line notifies on the first build, then only when it shows something else.
    const bool all = !std::exchange(m_built, true);
    const bool styleChanged = all || style != m_style;
    const bool costChanged = all || view.cost != m_view.cost;
    const bool discountChanged = all || view.discount != m_view.discount ||
                                 view.discountDecimals != m_view.discountDecimals ||
                                 view.discountMark != m_view.discountMark;
    // The colour is derived here and is not part of the view, so it needs its own comparison.
    const bool pointsChanged = all || view.points != m_view.points || pointsColor != m_pointsColor;
    const bool totalChanged = all || view.total != m_view.total || view.totalDecimals != m_view.totalDecimals;
    m_style = std::move(style);
    m_view = view;
    m_pointsColor = pointsColor;
    // The change test above compares view.total itself, not this double; text that does not parse
    // would give 0.
    m_total = QString::fromStdString(view.total.toString()).toDouble();
    if (styleChanged) Q_EMIT this->styleChanged();
    if (costChanged) Q_EMIT this->costChanged();
    if (discountChanged) Q_EMIT this->discountChanged();
    if (pointsChanged) Q_EMIT this->pointsChanged();
    if (totalChanged) Q_EMIT this->totalChanged();
}

} // namespace gs
