#pragma once

#include "support/json/JsonSerializableModel.h"

#include <optional>

namespace gs {

// The design config's "questionnaire": any values, carried as they are.
struct DesignConfigQuestionnaire : JsonSerializableModel<DesignConfigQuestionnaire> {
    static constexpr const char* kTypeName = "DesignConfigQuestionnaire";
    std::optional<Json> sex;
    std::optional<Json> email;
    std::optional<Json> last_name;
    std::optional<Json> birth_date;
    std::optional<Json> first_name;

    static DesignConfigQuestionnaire fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
