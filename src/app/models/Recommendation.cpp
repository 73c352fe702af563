/*
 * Maps a recommended dish to and from JSON under the same member names in both directions.
 */
#include "app/models/Recommendation.h"

#include "support/json/JsonFields.h"
#include "support/tools/DecimalConverter.h"

namespace gs {

Recommendation Recommendation::fromJson(const Json& json) {
    Recommendation r;
    r.name = textOr(json, "name", {});
    r.tags = textList(json, "tags");
    r.imageUrl = textOr(json, "imageUrl", {});
    // Price and weight pass through the decimal helpers in both directions, so a change to their
    // JSON form must be made to reading and writing together.
    r.price = decimalOrZero(json, "price");
    r.weight = decimalOrZero(json, "weight");
    r.weightType = textOr(json, "weightType", {});
    return r;
}

Json Recommendation::toJson() const {
    return Json{{"name", name},
                {"tags", tags},
                {"imageUrl", imageUrl},
                {"price", DecimalConverter::toJson(price)},
                {"weight", DecimalConverter::toJson(weight)},
                {"weightType", weightType}};
}

} // namespace gs
