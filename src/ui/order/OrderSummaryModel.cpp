/*
 * Keeps a ready-made summary of the current order and serves it to QML through getters. The
 * current-order watcher calls rebuild(), which computes the view again and then signals, so the
 * getters that read amounts only return stored results. Labels, colours and fonts are looked up on
 * each read instead, and the same signal makes QML fetch them again.
 */
#include "ui/order/OrderSummaryModel.h"

#include "branding/tools/TextStyleFont.h"
#include "branding/translate/AppTranslates.h"
#include "ui/order/OrderRules.h"

namespace gs {

OrderSummaryModel::OrderSummaryModel(QObject* parent) : QObject(parent), m_current(this, [this] { rebuild(); }) {
    rebuild();
}

void OrderSummaryModel::rebuild() {
    // Without an order a default one is summarised, so the lines still have values.
    const auto context = CurrentOrder::context();
    m_view = summaryView(context->order.value_or(Order()), context->roundingRule);
    Q_EMIT changed();
}

QString OrderSummaryModel::costLabel() const {
    return AppTranslates::toUpperCaseIfDefault(AppTranslates::orderSummaryName);
}
QString OrderSummaryModel::discountLabel() const {
    return AppTranslates::toUpperCaseIfDefault(AppTranslates::orderSummaryDiscount);
}
QString OrderSummaryModel::pointsLabel() const {
    return AppTranslates::toUpperCaseIfDefault(AppTranslates::orderSummaryPoints);
}
QString OrderSummaryModel::totalLabel() const {
    return AppTranslates::toUpperCaseIfDefault(AppTranslates::orderSummaryTotal);
}
QColor OrderSummaryModel::discountColor() const { return order::valueColor(m_view.discountHighlighted); }
QColor OrderSummaryModel::pointsColor() const { return order::valueColor(m_view.pointsHighlighted); }
// The exact decimal becomes a double only here, by way of its text.
double OrderSummaryModel::total() const { return QString::fromStdString(m_view.total.toString()).toDouble(); }
QColor OrderSummaryModel::textColor() const { return order::textColor(); }
QFont OrderSummaryModel::font() const { return textStyleFont(order::summaryStyle()); }
QFont OrderSummaryModel::totalFont() const { return textStyleFont(order::totalStyle()); }

} // namespace gs
