/*
 * Holds the payment dialog's view of the current order, rebuilt and announced whenever the order
 * watcher calls back, while colours and fonts are looked up on each read.
 */
#include "ui/order/PaymentDialogModel.h"

#include "branding/tools/TextStyleFont.h"
#include "ui/kit/KitRules.h"
#include "ui/order/OrderRules.h"

namespace gs {

PaymentDialogModel::PaymentDialogModel(QObject* parent) : QObject(parent), m_current(this, [this] { rebuild(); }) {
    rebuild();
}

void PaymentDialogModel::rebuild() {
    m_view = paymentView(CurrentOrder::order());
    Q_EMIT changed();
}

QColor PaymentDialogModel::barrierColor() const { return kit::progressBarrier(); }
QColor PaymentDialogModel::cardColor() const { return kit::cardColor(); }
QColor PaymentDialogModel::textColor() const { return kit::cardTextColor(); }
QColor PaymentDialogModel::accentColor() const { return order::accentColor(); }
QColor PaymentDialogModel::successColor() const { return order::successColor(); }
QFont PaymentDialogModel::titleFont() const { return textStyleFont(order::dialogTitleStyle()); }
QFont PaymentDialogModel::messageFont() const { return textStyleFont(order::dialogMessageStyle()); }

// Enlarges the message style by 24/20, so 20 becomes 24; a style without a size counts as 20. The
// multiplication comes first because 24 / 20 alone is integer division and gives 1.
QFont PaymentDialogModel::pointsFont() const {
    TextStyle style = order::dialogMessageStyle();
    style.fontSize = style.fontSize.value_or(20) * 24 / 20;
    return textStyleFont(style);
}

} // namespace gs
