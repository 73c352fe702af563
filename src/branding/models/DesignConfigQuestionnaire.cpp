/*
 * Moves five questionnaire values between JSON and optional fields, with one table of keys and
 * members driving both directions. The values stay raw JSON, so their types are not checked.
 */
#include "branding/models/DesignConfigQuestionnaire.h"

namespace gs {

namespace {

using Q = DesignConfigQuestionnaire;
// A new value needs a field and a row here; both loops then pick it up.
const std::pair<const char*, std::optional<Json> Q::*> kQuestionnaireMembers[] = {{"sex", &Q::sex},
                                                                                  {"email", &Q::email},
                                                                                  {"last_name", &Q::last_name},
                                                                                  {"birth_date", &Q::birth_date},
                                                                                  {"first_name", &Q::first_name}};

} // namespace

DesignConfigQuestionnaire DesignConfigQuestionnaire::fromJson(const Json& json) {
    requireObject(json, "questionnaire");
    DesignConfigQuestionnaire questionnaire;
    // A key that optMember does not find leaves its field empty.
    for (const auto& [key, member] : kQuestionnaireMembers)
        if (const Json* value = optMember(json, key)) questionnaire.*member = *value;
    return questionnaire;
}

Json DesignConfigQuestionnaire::toJson() const {
    Json json = Json::object();
    for (const auto& [key, member] : kQuestionnaireMembers) putOpt(json, key, this->*member);
    return json;
}

} // namespace gs
