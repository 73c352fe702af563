#pragma once

#include "branding/models/DesignConfig.h"

namespace gs {

// A brand of a localisation, with its own design config.
struct Brand : JsonSerializableModel<Brand> {
    static constexpr const char* kTypeName = "Brand";
    QString name;
    QString company_name;
    QString slug;
    DesignConfig config;

    static Brand fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
