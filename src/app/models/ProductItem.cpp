/*
 * Maps an order product to and from JSON, with defaults for the plain fields on reading, and
 * derives its total from the stored amounts.
 */
#include "app/models/ProductItem.h"

#include "support/json/JsonFields.h"
#include "support/tools/DecimalConverter.h"

namespace gs {

ProductItem ProductItem::fromJson(const Json& json) {
    ProductItem p;
    p.name = textOr(json, "name", {});
    p.quantity = decimalOrZero(json, "quantity");
    p.price = decimalOrZero(json, "price");
    p.cost = decimalOrZero(json, "cost");
    p.modifiers = recordList<ModifierItem>(json, "modifiers");
    return p;
}

Json ProductItem::toJson() const {
    return Json{{"name", name},
                {"quantity", DecimalConverter::toJson(quantity)},
                {"price", DecimalConverter::toJson(price)},
                {"cost", DecimalConverter::toJson(cost)},
                {"modifiers", toJsonArray(modifiers)}};
}

// Quantity isn't multiplied in, because cost already covers the whole line: quantity 2, price 50,
// cost 100 and modifiers totalling 30 give 130. The gs:: prefix is needed since this member hides
// the free function.
Decimal ProductItem::getTotalPrice() const { return cost + gs::getTotalPrice(modifiers); }

bool ProductItem::isEmpty() const {
    return name.isEmpty() && modifiers.isEmpty() && (quantity.isZero() || quantity == Decimal(1)) && price.isZero();
}

} // namespace gs
