/*
 * Reads decimals from the JSON types that can carry one and writes them as strings, so no digits
 * are lost to a double. Unreadable texts and unsuitable types leave the switch and meet in a
 * single wrongType error.
 */
#include "support/tools/DecimalConverter.h"

#include "support/json/JsonBigInteger.h"

namespace gs {

Decimal DecimalConverter::fromJson(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return Decimal();
    case Json::value_t::number_integer: return Decimal(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: return Decimal(value.get<std::uint64_t>());
    // Goes through the double's shortest text, so 0.1 reads as exactly 0.1 and not as its binary
    // expansion.
    case Json::value_t::number_float: return Decimal::fromDouble(value.get<double>());
    case Json::value_t::string:
        if (auto parsed = Decimal::parse(value.get_ref<const std::string&>())) return *std::move(parsed);
        break;
    case Json::value_t::binary:
        // Integers held as binary values are parsed from their digits.
        if (const auto digits = bigIntegerDigits(value))
            if (auto parsed = Decimal::parse(*digits)) return *std::move(parsed);
        break;
    default: break;
    }
    throw wrongType({}, "a decimal number", value);
}

Json DecimalConverter::toJson(const Decimal& value) { return value.toString(); }

Decimal decimalOrZero(const Json& obj, const char* key) {
    const Json* member = optMember(obj, key);
    if (!member) return Decimal();
    try {
        return DecimalConverter::fromJson(*member);
    } catch (const JsonError& e) {
        // The converter does not know the member's key, so it is attached to the error here.
        throw e.under(key);
    }
}

} // namespace gs
