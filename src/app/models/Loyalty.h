/*
 * Holds the loyalty block that Order carries by value, so an order has one even when the JSON gave
 * none.
 */
#pragma once

#include "app/models/Promotion.h"
#include "app/models/Recommendation.h"

#include <QList>

namespace gs {

// Loyalty figures of the order, with the promotions and recommendations to show.
struct Loyalty : JsonSerializableModel<Loyalty> {
    static constexpr const char* kTypeName = "Loyalty";
    QList<Recommendation> recommendations;
    QList<Promotion> promotions;
    QString anonymousGreetingText;
    QString anonymousLoyaltyText;
    QString anonymousQrData;
    QString clientGreetingMessage;
    // The zero and false defaults matter: Order::fromJson uses a default Loyalty as its fallback,
    // which then reads as loyalty switched off.
    qint64 clientPointsTotal = 0;
    qint64 clientPointsAvailable = 0;
    double orderPointsSpent = 0.0;
    qint64 orderPointsEarned = 0;
    qint64 promotionsApplied = 0;
    bool bonusEarnEnabled = false;
    bool loyaltyEnabled = false;

    static Loyalty fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
