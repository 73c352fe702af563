/*
 * Converts a Client to and from JSON, with empty text as the fallback for its fields.
 */
#include "app/models/Client.h"

namespace gs {

Client Client::fromJson(const Json& json) {
    Client c;
    c.name = textOr(json, "name", {});
    c.surname = textOr(json, "surname", {});
    c.phoneNumber = textOr(json, "phoneNumber", {});
    c.cardNumber = textOr(json, "cardNumber", {});
    c.imageUrl = textOr(json, "imageUrl", {});
    return c;
}

// Writes all five keys, so a field that was missing on reading comes back as "".
Json Client::toJson() const {
    return Json{{"name", name},
                {"surname", surname},
                {"phoneNumber", phoneNumber},
                {"cardNumber", cardNumber},
                {"imageUrl", imageUrl}};
}

} // namespace gs
