/*
 * Converts a localisation to and from JSON, filling missing parts with empty or default values so
 * that toJson can write all five keys without checks.
 */
#include "branding/models/Localization.h"

#include "branding/models/BrandingCodecs.h"

namespace gs {

Localization Localization::fromJson(const Json& json) {
    requireObject(json, "localization");
    Localization localization;
    localization.name = textOr(json, "name", {});
    localization.server_url = textOr(json, "server_url", {});
    // Adds a closing slash if there is none: "host/api" becomes "host/api/", "host/api/" stays as
    // it is, and an empty address becomes "/". toJson does not repeat this for a server_url set by
    // hand.
    if (!localization.server_url.endsWith(QLatin1Char('/'))) localization.server_url += QLatin1Char('/');
    localization.config = optModel<DesignConfig>(json, "config").value_or(DesignConfig{});
    localization.associated_domains = readMember<QStringList>(json, "associated_domains").value_or(QStringList{});
    localization.brands = readMember<std::vector<Brand>>(json, "brands").value_or(std::vector<Brand>{});
    return localization;
}

Json Localization::toJson() const {
    return Json{{"name", name},
                {"server_url", server_url},
                {"config", config.toJson()},
                {"associated_domains", JsonCodec<QStringList>::write(associated_domains)},
                {"brands", JsonCodec<std::vector<Brand>>::write(brands)}};
}

} // namespace gs
