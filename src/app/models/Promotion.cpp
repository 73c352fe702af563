#include "app/models/Promotion.h"

#include "support/json/JsonFields.h"

namespace gs {

Promotion Promotion::fromJson(const Json& json) {
    Promotion p;
    p.name = textOr(json, "name", {});
    p.tags = textList(json, "tags");
    p.imageUrl = textOr(json, "imageUrl", {});
    return p;
}

Json Promotion::toJson() const { return Json{{"name", name}, {"tags", tags}, {"imageUrl", imageUrl}}; }

} // namespace gs
