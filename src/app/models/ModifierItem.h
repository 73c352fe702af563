#pragma once

#include "support/json/JsonSerializableModel.h"
#include "support/tools/Decimal.h"

#include <QList>

namespace gs {

// A modifier of a product or of a whole position.
struct ModifierItem : JsonSerializableModel<ModifierItem> {
    static constexpr const char* kTypeName = "ModifierItem";
    QString name;
    Decimal quantity;
    Decimal price;
    Decimal cost;

    static ModifierItem fromJson(const Json& json);
    Json toJson() const;
};

// The sum of the modifiers' costs; their quantity and price take no part.
Decimal getTotalPrice(const QList<ModifierItem>& modifiers);

} // namespace gs
