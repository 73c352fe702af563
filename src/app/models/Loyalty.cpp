/*
 * Converts the loyalty block of an order to and from JSON. Reading falls back to empty text, zero
 * or false for its scalar fields, and writing puts out all the keys, so a sparse input comes back
 * complete.
 */
#include "app/models/Loyalty.h"

#include "support/json/JsonFields.h"

namespace gs {

// Since the fallbacks equal ordinary values, a figure of 0 or a flag of false does not tell
// whether the key was sent. The fallbacks also match the member defaults in the struct; change
// them together.
Loyalty Loyalty::fromJson(const Json& json) {
    Loyalty l;
    l.recommendations = recordList<Recommendation>(json, "recommendations");
    l.promotions = recordList<Promotion>(json, "promotions");
    l.anonymousGreetingText = textOr(json, "anonymousGreetingText", {});
    l.anonymousLoyaltyText = textOr(json, "anonymousLoyaltyText", {});
    l.anonymousQrData = textOr(json, "anonymousQrData", {});
    l.clientGreetingMessage = textOr(json, "clientGreetingMessage", {});
    l.clientPointsTotal = intOr(json, "clientPointsTotal", 0);
    l.clientPointsAvailable = intOr(json, "clientPointsAvailable", 0);
    // Spent points are read as a double, unlike the other figures, so a value such as 12.5 keeps
    // its fraction.
    l.orderPointsSpent = doubleOr(json, "orderPointsSpent", 0.0);
    l.orderPointsEarned = intOr(json, "orderPointsEarned", 0);
    l.promotionsApplied = intOr(json, "promotionsApplied", 0);
    l.bonusEarnEnabled = boolOr(json, "bonusEarnEnabled", false);
    l.loyaltyEnabled = boolOr(json, "loyaltyEnabled", false);
    return l;
}

// The two lists are turned into arrays by toJsonArray, element by element; empty ones still have
// their key.
Json Loyalty::toJson() const {
    return Json{{"recommendations", toJsonArray(recommendations)},
                {"promotions", toJsonArray(promotions)},
                {"anonymousGreetingText", anonymousGreetingText},
                {"anonymousLoyaltyText", anonymousLoyaltyText},
                {"anonymousQrData", anonymousQrData},
                {"clientGreetingMessage", clientGreetingMessage},
                {"clientPointsTotal", clientPointsTotal},
                {"clientPointsAvailable", clientPointsAvailable},
                {"orderPointsSpent", orderPointsSpent},
                {"orderPointsEarned", orderPointsEarned},
                {"promotionsApplied", promotionsApplied},
                {"bonusEarnEnabled", bonusEarnEnabled},
                {"loyaltyEnabled", loyaltyEnabled}};
}

} // namespace gs
