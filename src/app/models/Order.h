#pragma once

#include "app/models/Client.h"
#include "app/models/Loyalty.h"
#include "app/models/OrderItem.h"

#include <optional>

namespace gs {

// The open order as the terminal shows it.
struct Order : JsonSerializableModel<Order> {
    static constexpr const char* kTypeName = "Order";
    QList<OrderItem> orderItems;
    QString id;
    std::optional<QString> number;
    Loyalty loyalty;
    std::optional<Client> client; // present for a known loyalty client
    Decimal discountAmount;
    QString status;

    static Order fromJson(const Json& json);
    Json toJson() const;

    bool isPayed() const;
    // Every position's products and modifiers, before discount.
    Decimal getTotalPrice() const;
};

} // namespace gs
