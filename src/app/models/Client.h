#pragma once

#include "support/json/JsonSerializableModel.h"

namespace gs {

// The known loyalty client of the order.
struct Client : JsonSerializableModel<Client> {
    static constexpr const char* kTypeName = "Client";
    QString name;
    QString surname;
    QString phoneNumber;
    QString cardNumber;
    QString imageUrl;

    static Client fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
