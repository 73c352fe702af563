#pragma once

#include "support/json/Json.h"

#include <optional>

namespace gs {

// Design numbers in JSON: a number, or a text holding one (spaces ignored); anything else reads as absent.
class NumberConverter {
public:
    static std::optional<double> fromJson(const Json& value);
    static Json toJson(double value) { return value; }
};

} // namespace gs
