/*
 * Converts the order with its positions, loyalty and client to and from JSON, and adds up the
 * positions' totals.
 */
#include "app/models/Order.h"

#include "support/json/JsonFields.h"
#include "support/tools/DecimalConverter.h"

namespace gs {

Order Order::fromJson(const Json& json) {
    Order o;
    o.orderItems = recordList<OrderItem>(json, "orderItems");
    o.id = textOr(json, "id", {});
    o.number = optText(json, "number");
    // A missing loyalty becomes a default one, whereas a missing client stays none.
    o.loyalty = optRecord<Loyalty>(json, "loyalty").value_or(Loyalty{});
    o.client = optRecord<Client>(json, "client");
    o.discountAmount = decimalOrZero(json, "discountAmount");
    o.status = textOr(json, "status", {});
    return o;
}

Json Order::toJson() const {
    Json json{{"orderItems", toJsonArray(orderItems)}, {"id", id}};
    putOpt(json, "number", number);
    json["loyalty"] = loyalty.toJson();
    if (client) json["client"] = client->toJson();
    json["discountAmount"] = DecimalConverter::toJson(discountAmount);
    json["status"] = status;
    return json;
}

// An exact, case-sensitive match.
bool Order::isPayed() const { return status == QLatin1String("Closed"); }

// Positions of 100 and 50 with a discountAmount of 20 give 150.
Decimal Order::getTotalPrice() const {
    Decimal total;
    for (const OrderItem& item : orderItems) total = total + item.getTotalPrice();
    return total;
}

} // namespace gs
