#pragma once

#include "support/json/Json.h"

namespace gs {

// The token endpoint's answer. Its JSON carries credentials: never log it unmasked.
struct AuthData {
    QString access_token;
    qint64 expires_in = 0;
    qint64 refresh_expires_in = 0;
    QString refresh_token;
    QString token_type;
    qint64 not_before_policy = 0;
    QString session_state;
    QString scope;

    static AuthData fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
