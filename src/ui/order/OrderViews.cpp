/*
 * Derives what the panel and the payment dialog show from an order, as plain value structs without
 * any signals or stored state. Each function starts from a default view and fills it in;
 * translated labels are upper-cased when the design asks for it. Sums stay in decimals until the
 * end, and doubles appear only where a counter needs them.
 */
#include "ui/order/OrderViews.h"

#include "app/tools/ToolsMapperDecimal.h"
#include "branding/translate/AppTranslates.h"
#include "support/tools/ToolsMapper.h"
#include "ui/order/OrderRules.h"

namespace gs {

QString orderTitle(const Order& order) {
    const QString title = AppTranslates::toUpperCaseIfDefault(AppTranslates::orderTitle);
    // An order without a number shows the bare title, with no trailing blank.
    return order.number ? title + QLatin1Char(' ') + *order.number : title;
}

// All fields are filled even when loyalty or bonuses are switched off, so the caller has to
// respect visible and bonusVisible.
LoyaltyView loyaltyView(const Order& order) {
    const Loyalty& loyalty = order.loyalty;
    LoyaltyView view;
    view.visible = loyalty.loyaltyEnabled;
    view.promotionsLabel = AppTranslates::toUpperCaseIfDefault(AppTranslates::orderPromotions);
    view.promotionsValue = QString::number(loyalty.promotionsApplied);
    view.promotionsHighlighted = loyalty.promotionsApplied > 0;
    view.bonusVisible = loyalty.bonusEarnEnabled;
    // An order without a client gets the anonymous wording for the same points.
    view.bonusLabel = AppTranslates::toUpperCaseIfDefault(order.client ? AppTranslates::orderFutureBonuses
                                                                       : AppTranslates::orderFutureBonusesAnonym);
    view.bonusPoints = loyalty.orderPointsEarned;
    view.bonusMark = QStringLiteral("+ ");
    view.bonusHighlighted = loyalty.orderPointsEarned > 0;
    return view;
}

// For a price of 1000, a discount of 100 and 50.004 points, the points become 50.00 and the rule
// is applied to 850.
SummaryView summaryView(const Order& order, RoundingRule rule) {
    const ToolsMapperDecimal decimals;
    const double pointsSpent = order.loyalty.orderPointsSpent;
    SummaryView view;
    view.cost = order::priceText(order.getTotalPrice());
    view.discount = QString::fromStdString(order.discountAmount.toString()).toDouble();
    view.discountDecimals = decimals.decimalPlaces(order.discountAmount);
    view.discountMark = QStringLiteral("\u2014");
    view.points = ToolsMapper().roundPrice_optionalDot(pointsSpent);
    view.pointsHighlighted = pointsSpent > 0;
    // The points enter the sum as their two-decimal text, so a float's tail never reaches the total.
    const Decimal points = Decimal::fromDouble(pointsSpent).roundedHalfAwayFromZero(2);
    view.total = decimals.roundByRule(order.getTotalPrice() - order.discountAmount - points, rule);
    // Taken from the rounded total, so this must follow the rounding, or the counter could show
    // decimals the rule removed.
    view.totalDecimals = decimals.decimalPlaces(view.total);
    return view;
}

PaymentView paymentView(const Order& order) {
    const qint64 earned = order.loyalty.orderPointsEarned;
    PaymentView view;
    view.paid = order.isPayed();
    // Needs a paid order, a known client and at least one point; otherwise points and pointsWord
    // stay empty.
    view.showPoints = view.paid && order.client && earned >= 1;
    view.title = AppTranslates::toUpperCaseIfDefault(view.paid ? AppTranslates::dialogPaymentSuccessTitle
                                                               : AppTranslates::dialogPaymentTitle);
    if (!view.paid) {
        view.message = AppTranslates::toString(AppTranslates::dialogPaymentMessage);
    } else if (order.client && !order.client->name.isEmpty()) {
        view.message =
            AppTranslates::withValues(AppTranslates::dialogPaymentSuccessMessageClientName, {order.client->name});
    } else {
        view.message = AppTranslates::toString(AppTranslates::dialogPaymentSuccessMessageAnonym);
    }
    if (view.showPoints) {
        view.points = QLatin1Char('+') + QString::number(earned);
        view.pointsWord = AppTranslates::pluralBonus(earned).toLower();
    }
    return view;
}

} // namespace gs
