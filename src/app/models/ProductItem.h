#pragma once

#include "app/models/ModifierItem.h"

namespace gs {

// A product of an order position with its own modifiers.
struct ProductItem : JsonSerializableModel<ProductItem> {
    static constexpr const char* kTypeName = "ProductItem";
    QString name;
    Decimal quantity;
    Decimal price; // unit price
    Decimal cost;  // line amount
    QList<ModifierItem> modifiers;

    static ProductItem fromJson(const Json& json);
    Json toJson() const;

    // The cost with the modifiers' costs.
    Decimal getTotalPrice() const;
    // Nothing to show: no name, no modifiers, quantity 0 or 1 and price 0.
    bool isEmpty() const;
};

} // namespace gs
