#pragma once

#include "app/models/Order.h"
#include "app/tools/RoundingRule.h"

#include <optional>

namespace gs {

// What the terminal wants the guest to see; a new context replaces the old one whole.
struct AppContext : JsonSerializableModel<AppContext> {
    static constexpr const char* kTypeName = "AppContext";
    std::optional<QString> terminalId;
    std::optional<QString> greetingText;
    std::optional<QString> greetingLogoImage;
    RoundingRule roundingRule = RoundingRule::down;
    QStringList greetingPromoImages;
    std::optional<QString> currentIikoScreen;
    std::optional<bool> orderOpened; // none reads as false
    std::optional<Order> order;

    // Reads the whole context or throws a JsonError naming the key and the value at fault.
    static AppContext fromJson(const Json& json);
    Json toJson() const;

    bool isPaymentScreen() const;
};

} // namespace gs
