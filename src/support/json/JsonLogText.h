#pragma once

#include "support/json/Json.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace gs {

// How much of a foreign body a log line carries: enough to recognise it, never megabytes.
constexpr qsizetype kLoggedBodyBytes = 4096;

// The value's compact JSON text with credential members masked, written only up to `limit`
// bytes, so a huge value costs no more than its first bytes.
std::string jsonLogText(const Json& value, size_t limit);

// A received body as a log line shows it: its own text when it holds no credential, else its
// masked JSON (parsed is the body parsed, or null when it is no JSON), cut to kLoggedBodyBytes
// with its full size named.
QString bodyLogText(const QByteArray& body, const Json* parsed);

} // namespace gs
