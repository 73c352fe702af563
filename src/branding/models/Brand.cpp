/*
 * Reads and writes one brand record; a missing text falls back to an empty default and an absent
 * "config" to a default DesignConfig, so toJson can write all four members.
 */
#include "branding/models/Brand.h"

namespace gs {

Brand Brand::fromJson(const Json& json) {
    requireObject(json, "brand");
    Brand brand;
    brand.name = textOr(json, "name", {});
    brand.company_name = textOr(json, "company_name", {});
    brand.slug = textOr(json, "slug", {});
    brand.config = optModel<DesignConfig>(json, "config").value_or(DesignConfig{});
    return brand;
}

Json Brand::toJson() const {
    return Json{{"name", name}, {"company_name", company_name}, {"slug", slug}, {"config", config.toJson()}};
}

} // namespace gs
