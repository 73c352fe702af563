#include "support/json/JsonBigInteger.h"

#include <cstdint>

namespace gs {

namespace {

// Marks the bytes of a binary value as the digits of an integer literal.
constexpr std::uint8_t kBigIntegerSubtype = 0x42;

} // namespace

Json bigInteger(const std::string& digits) {
    return Json::binary(Json::binary_t::container_type(digits.begin(), digits.end()), kBigIntegerSubtype);
}

std::optional<std::string_view> bigIntegerDigits(const Json& value) {
    if (!value.is_binary()) return std::nullopt;
    const auto& bytes = value.get_binary();
    if (!bytes.has_subtype() || bytes.subtype() != kBigIntegerSubtype) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace gs
