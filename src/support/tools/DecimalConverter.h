#pragma once

#include "support/json/Json.h"
#include "support/tools/Decimal.h"

namespace gs {

// Decimals in JSON: read from numbers or texts, written as their shortest exact text.
struct DecimalConverter {
    // Null gives 0, an integer that integer, anything else is read through its text;
    // a value that is no number is a JsonError naming it.
    static Decimal fromJson(const Json& value);
    static Json toJson(const Decimal& value);
};

// The member read with DecimalConverter; absent gives 0, errors name the key.
Decimal decimalOrZero(const Json& obj, const char* key);

} // namespace gs
