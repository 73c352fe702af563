#pragma once

#include "support/json/Json.h"

#include <QColor>

#include <optional>

namespace gs {

// The one reading of colours and numbers that configs and contexts carry loosely; the design
// converters and ToolsMapper both read through these.

// Hexadecimal ARGB, "#" optional, six digits meaning opaque, at most eight digits; else none.
std::optional<QColor> colorFromHex(const QString& text);

// A number, or a text holding one (spaces ignored); anything else is none.
std::optional<double> numberFromJson(const Json& value);

} // namespace gs
