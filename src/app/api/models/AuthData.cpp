/*
 * Converts AuthData to and from JSON through a single field table, so a key changed there changes
 * for reading and writing alike.
 */
#include "app/api/models/AuthData.h"

#include "support/json/JsonRecord.h"

namespace gs {

namespace {

// "not-before-policy" is spelled with hyphens, unlike its member; the other keys equal their
// member names.
const JsonRecord<AuthData> kAuthRecord{
    "auth data",
    {field("access_token", &AuthData::access_token), field("expires_in", &AuthData::expires_in),
     field("refresh_expires_in", &AuthData::refresh_expires_in), field("refresh_token", &AuthData::refresh_token),
     field("token_type", &AuthData::token_type), field("not-before-policy", &AuthData::not_before_policy),
     field("session_state", &AuthData::session_state), field("scope", &AuthData::scope)}};

} // namespace

AuthData AuthData::fromJson(const Json& json) { return kAuthRecord.read(json); }
Json AuthData::toJson() const { return kAuthRecord.write(*this); }

} // namespace gs
