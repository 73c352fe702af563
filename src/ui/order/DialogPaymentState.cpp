/*
 * Derives the payment dialog's content from the current order. refresh() stores the view and then
 * signals, while colours and fonts are looked up on each read, so it is the signal that makes QML
 * fetch them again.
 */
#include "ui/order/DialogPaymentState.h"

#include "branding/tools/TextStyleFont.h"
#include "ui/kit/KitRules.h"
#include "ui/order/OrderRules.h"

namespace gs {

DialogPaymentState::DialogPaymentState(QObject* parent) : ViewState(parent) { refresh(); }

void DialogPaymentState::refresh() {
    m_view = paymentView(currentOrder());
    Q_EMIT changed();
}

QColor DialogPaymentState::barrierColor() const { return kit::progressBarrier(); }
QColor DialogPaymentState::cardColor() const { return kit::cardColor(); }
QColor DialogPaymentState::textColor() const { return kit::cardTextColor(); }
QColor DialogPaymentState::accentColor() const { return order::accentColor(); }
QColor DialogPaymentState::successColor() const { return order::successColor(); }
QFont DialogPaymentState::titleFont() const { return textStyleFont(order::dialogTitleStyle()); }
QFont DialogPaymentState::messageFont() const { return textStyleFont(order::dialogMessageStyle()); }

QFont DialogPaymentState::pointsFont() const {
    TextStyle style = order::dialogMessageStyle();
    // An unset size counts as 20 and gives 24; a size of 30 gives 36.
    style.fontSize = style.fontSize.value_or(20) * 24 / 20;
    return textStyleFont(style);
}

} // namespace gs
