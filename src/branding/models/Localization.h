#pragma once

#include "branding/models/Brand.h"

#include <QStringList>

#include <vector>

namespace gs {

// A localisation of the build config: its server, design config and brands.
struct Localization : JsonSerializableModel<Localization> {
    static constexpr const char* kTypeName = "Localization";
    QString name;
    QString server_url; // read from JSON it always ends with "/"
    DesignConfig config;
    QStringList associated_domains;
    std::vector<Brand> brands;

    static Localization fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
