/*
 * Converts a modifier to and from JSON, with amounts as Decimal, and sums the costs of a modifier
 * list.
 */
#include "app/models/ModifierItem.h"

#include "support/tools/DecimalConverter.h"

namespace gs {

ModifierItem ModifierItem::fromJson(const Json& json) {
    ModifierItem m;
    m.name = textOr(json, "name", {});
    m.quantity = decimalOrZero(json, "quantity");
    m.price = decimalOrZero(json, "price");
    m.cost = decimalOrZero(json, "cost");
    return m;
}

Json ModifierItem::toJson() const {
    return Json{{"name", name},
                {"quantity", DecimalConverter::toJson(quantity)},
                {"price", DecimalConverter::toJson(price)},
                {"cost", DecimalConverter::toJson(cost)}};
}

// Cost counts as the full amount: quantity 2, price 5, cost 10 adds 10, not 20. An empty list
// gives the default Decimal.
Decimal getTotalPrice(const QList<ModifierItem>& modifiers) {
    Decimal total;
    for (const ModifierItem& m : modifiers) total = total + m.cost;
    return total;
}

} // namespace gs
