/*
 * Reads and writes the whole context the terminal sends, with the order nested inside as its own
 * model.
 */
#include "app/models/AppContext.h"

#include "support/json/JsonFields.h"

namespace gs {

AppContext AppContext::fromJson(const Json& json) {
    // Checked first, so the key lookups below work on an object.
    requireObject(json, "context");
    AppContext c;
    c.terminalId = optText(json, "terminalId");
    c.greetingText = optText(json, "greetingText");
    c.greetingLogoImage = optText(json, "greetingLogoImage");
    // Rounding down is the fallback, the same as the member's default.
    c.roundingRule = roundingRuleOr(json, "roundingRule", RoundingRule::down);
    c.greetingPromoImages = textList(json, "greetingPromoImages");
    c.currentIikoScreen = optText(json, "currentIikoScreen");
    c.orderOpened = optBool(json, "orderOpened");
    c.order = optRecord<Order>(json, "order");
    return c;
}

// An absent order leaves its key out, while the rounding rule and the promo image list are written
// even at their defaults.
Json AppContext::toJson() const {
    Json json = Json::object();
    putOpt(json, "terminalId", terminalId);
    putOpt(json, "greetingText", greetingText);
    putOpt(json, "greetingLogoImage", greetingLogoImage);
    json["roundingRule"] = roundingRuleText(roundingRule);
    json["greetingPromoImages"] = greetingPromoImages;
    putOpt(json, "currentIikoScreen", currentIikoScreen);
    putOpt(json, "orderOpened", orderOpened);
    if (order) json["order"] = order->toJson();
    return json;
}

// An empty optional compares unequal to the text, so no screen gives false.
bool AppContext::isPaymentScreen() const { return currentIikoScreen == QLatin1String("OrderPayScreen"); }

} // namespace gs
