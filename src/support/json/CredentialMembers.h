#pragma once

#include "support/json/Json.h"

#include <QString>

#include <string>

namespace gs {

// The members whose values never reach a log line, report or alert: "password", "access_token",
// "refresh_token", "settings_pin" and the design config's "click_house_password".
constexpr const char* kCredentialMask = "******";

bool isCredentialMember(const std::string& key);

// Masks every credential member at any depth; true when one was found.
bool maskCredentialMembers(Json& value);

// Text that may be broken JSON, with the value after each quoted credential key masked in place:
// a text value up to its closing quote (or the end), an object or array up to its closing bracket
// (or the end), anything else up to the next separator.
QString maskCredentialsInText(const QString& text);

} // namespace gs
