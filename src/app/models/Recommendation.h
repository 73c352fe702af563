/*
 * Declares the value type for a recommended dish, whose amounts are Decimal and whose static
 * fromJson and const toJson form a pair.
 */
#pragma once

#include "support/json/JsonSerializableModel.h"
#include "support/tools/Decimal.h"

#include <QStringList>

namespace gs {

// A dish recommended to the guest.
struct Recommendation : JsonSerializableModel<Recommendation> {
    static constexpr const char* kTypeName = "Recommendation";
    QString name;
    QStringList tags;
    QString imageUrl;
    Decimal price;
    Decimal weight;
    // Kept as free text, so reading doesn't limit it to a known set of units.
    QString weightType;

    static Recommendation fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
