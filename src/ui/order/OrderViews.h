#pragma once

#include "app/models/Order.h"
#include "app/tools/RoundingRule.h"

#include <QString>

namespace gs {

// What the order panel shows beside the positions, decided from the order alone.

// "Заказ" and the order's number.
QString orderTitle(const Order& order);

struct LoyaltyView {
    bool visible = false;
    QString promotionsLabel;
    QString promotionsValue;
    bool promotionsHighlighted = false;
    bool bonusVisible = false;
    QString bonusLabel;
    qint64 bonusPoints = 0;
    QString bonusMark; // before the points while the number on screen reads one or more
    bool bonusHighlighted = false;
    bool operator==(const LoyaltyView&) const = default;
};
LoyaltyView loyaltyView(const Order& order);

struct SummaryView {
    QString cost;        // with " ₽"
    double discount = 0; // the counters animate doubles; the exact values stay below
    int discountDecimals = 0;
    // "—", before the counter's number and with the highlight while that number reads above zero, so
    // a discount counting down to nothing keeps its dash on the way.
    QString discountMark;
    QString points;
    bool pointsHighlighted = false;
    Decimal total; // rounded by the rule
    int totalDecimals = 0;
};
SummaryView summaryView(const Order& order, RoundingRule rule);

struct PaymentView {
    bool paid = false;
    bool showPoints = false;
    QString title;
    QString message;
    QString points;     // "+150"
    QString pointsWord; // lower case
};
PaymentView paymentView(const Order& order);

} // namespace gs
