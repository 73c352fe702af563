#pragma once

#include "app/models/ProductItem.h"

#include <optional>

namespace gs {

// One position of the order: its product, an optional secondary product and its own modifiers.
struct OrderItem : JsonSerializableModel<OrderItem> {
    static constexpr const char* kTypeName = "OrderItem";
    qint64 itemType = 0; // carried and written back only
    ProductItem primary;
    std::optional<ProductItem> secondary;
    QList<ModifierItem> modifiers;

    static OrderItem fromJson(const Json& json);
    Json toJson() const;

    // Both products and the position's modifiers.
    Decimal getTotalPrice() const;
};

} // namespace gs
