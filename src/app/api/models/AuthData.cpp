#include "app/api/models/AuthData.h"

namespace gs {

AuthData AuthData::fromJson(const Json& json) {
    requireObject(json, "auth data");
    AuthData data;
    data.access_token = reqText(json, "access_token");
    data.expires_in = reqInt(json, "expires_in");
    data.refresh_expires_in = reqInt(json, "refresh_expires_in");
    data.refresh_token = reqText(json, "refresh_token");
    data.token_type = reqText(json, "token_type");
    data.not_before_policy = reqInt(json, "not-before-policy");
    data.session_state = reqText(json, "session_state");
    data.scope = reqText(json, "scope");
    return data;
}

Json AuthData::toJson() const {
    return Json{{"access_token", access_token},
                {"expires_in", expires_in},
                {"refresh_expires_in", refresh_expires_in},
                {"refresh_token", refresh_token},
                {"token_type", token_type},
                {"not-before-policy", not_before_policy},
                {"session_state", session_state},
                {"scope", scope}};
}

} // namespace gs
