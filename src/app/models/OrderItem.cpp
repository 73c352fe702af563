/*
 * Converts one order position to and from JSON and totals it from its products and modifiers.
 */
#include "app/models/OrderItem.h"

#include "support/json/JsonFields.h"

namespace gs {

OrderItem OrderItem::fromJson(const Json& json) {
    OrderItem item;
    item.itemType = intOr(json, "itemType", 0);
    // A missing primary becomes a default product, so the total needs no check for it.
    item.primary = optRecord<ProductItem>(json, "primary").value_or(ProductItem{});
    item.secondary = optRecord<ProductItem>(json, "secondary");
    item.modifiers = recordList<ModifierItem>(json, "modifiers");
    return item;
}

Json OrderItem::toJson() const {
    Json json{{"itemType", itemType}, {"primary", primary.toJson()}};
    if (secondary) json["secondary"] = secondary->toJson();
    json["modifiers"] = toJsonArray(modifiers);
    return json;
}

Decimal OrderItem::getTotalPrice() const {
    // The gs:: prefix is needed because the member of the same name hides the free function.
    // Primary 100, modifiers 10 and secondary 50 give 160.
    Decimal total = primary.getTotalPrice() + gs::getTotalPrice(modifiers);
    if (secondary) total = total + secondary->getTotalPrice();
    return total;
}

} // namespace gs
