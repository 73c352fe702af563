/*
 * Parses JSON and reads typed members from it, throwing JsonError when a value does not have the
 * wanted shape. The typed readers rest on two lookups: reqMember insists that the member exists,
 * while optMember treats a missing member and a null alike. Type mismatches go through wrongType,
 * which names the key and both types and shows the value shortened, or hidden for credentials.
 */
#include "support/json/Json.h"

#include "support/json/CredentialMembers.h"
#include "support/json/JsonBigInteger.h"
#include "support/json/JsonDomBuilder.h"
#include "support/json/JsonLogText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace gs {

Json parseJson(const QByteArray& bytes) {
    JsonDomBuilder builder;
    Json::sax_parse(bytes.constBegin(), bytes.constEnd(), &builder);
    return builder.takeResult();
}

// True for a whole number that fits neither 64-bit type. 9223372036854775808 overflows the signed
// type but fits the unsigned one, so it is not big; 18446744073709551616 is. A negative number
// needs only the signed check. Empty text, a lone minus or a leading plus gives false.
bool isBigIntegerText(const std::string& text) {
    const bool negative = !text.empty() && text.front() == '-';
    const auto digits = text.begin() + (negative ? 1 : 0);
    if (digits == text.end() || !std::all_of(digits, text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const char* end = text.data() + text.size();
    std::int64_t asSigned = 0;
    std::uint64_t asUnsigned = 0;
    return std::from_chars(text.data(), end, asSigned).ec == std::errc::result_out_of_range &&
           (negative || std::from_chars(text.data(), end, asUnsigned).ec == std::errc::result_out_of_range);
}

// Big integers are tested before the library's own type name is used, so messages call them
// "integer" however they are stored.
std::string jsonTypeName(const Json& value) {
    if (value.is_number_integer() || bigIntegerDigits(value)) return "integer";
    if (value.is_number_float()) return "number";
    return value.type_name();
}

// Returns the argument itself, so the reference lives only as long as the caller's value.
const Json& requireObject(const Json& value, const std::string& what) {
    if (!value.is_object())
        throw JsonError({}, (what.empty() ? std::string("value") : what) + " must be an object, got " +
                                jsonTypeName(value));
    return value;
}

namespace {

constexpr size_t kShownValueLength = 120;

// A wrong value as shown in an error: credentials masked, long values cut.
std::string shownValue(const std::string& key, const Json& value) {
    // Only the part after the last dot is compared, so a path such as "user.password" is hidden
    // too.
    if (isCredentialMember(key.substr(key.rfind('.') == std::string::npos ? 0 : key.rfind('.') + 1)))
        return "(value hidden)";
    // One byte more than the limit is requested, so a text that just fits can be told from a
    // longer one.
    const std::string text = jsonLogText(value, kShownValueLength + 1);
    if (text.size() <= kShownValueLength) return text;
    // With a two-byte character at bytes 119 and 120, the cut moves back from 120 to 119 and drops
    // the whole character.
    size_t cut = kShownValueLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut; // not inside a UTF-8 character
    return text.substr(0, cut) + "...";
}

} // namespace

JsonError wrongType(const std::string& key, const char* expected, const Json& got) {
    return JsonError(key,
                     std::string("expected ") + expected + ", got " + jsonTypeName(got) + " " + shownValue(key, got));
}

namespace {

// Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
qint64 asInteger(const char* key, const Json& value) {
    if (value.is_number_integer()) return value.get<qint64>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // The bound lies below 2^63, about 9.22e18, because casting a double outside the target's
        // range is undefined. NaN compares false with any bound, hence the separate isfinite test.
        if (!std::isfinite(d) || std::fabs(d) > 9.0e18) throw wrongType(key, "an integer in range", value);
        return static_cast<qint64>(std::trunc(d));
    }
    if (bigIntegerDigits(value)) throw wrongType(key, "an integer in range", value);
    throw wrongType(key, "a number", value);
}

} // namespace

// A member holding null counts as present here; the typed readers then reject it as a wrong type.
// The reference points into obj.
const Json& reqMember(const Json& obj, const char* key) {
    requireObject(obj);
    auto it = obj.find(key);
    if (it == obj.end()) throw JsonError(key, "required member is missing");
    return *it;
}

// Null is returned only for a missing or null member; an obj that is not an object still throws.
// The pointer refers into obj.
const Json* optMember(const Json& obj, const char* key) {
    requireObject(obj);
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

QString reqText(const Json& obj, const char* key) {
    const Json& v = reqMember(obj, key);
    if (!v.is_string()) throw wrongType(key, "a text", v);
    return QString::fromStdString(v.get_ref<const std::string&>());
}

std::optional<QString> optText(const Json& obj, const char* key) {
    const Json* v = optMember(obj, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) throw wrongType(key, "a text", *v);
    return QString::fromStdString(v->get_ref<const std::string&>());
}

// The fallback covers a missing or null member only; a wrong type still throws, and an empty text
// is returned as it is.
QString textOr(const Json& obj, const char* key, const QString& fallback) {
    return optText(obj, key).value_or(fallback);
}

qint64 reqInt(const Json& obj, const char* key) { return asInteger(key, reqMember(obj, key)); }

std::optional<qint64> optInt(const Json& obj, const char* key) {
    const Json* v = optMember(obj, key);
    if (!v) return std::nullopt;
    return asInteger(key, *v);
}

qint64 intOr(const Json& obj, const char* key, qint64 fallback) { return optInt(obj, key).value_or(fallback); }

// Nothing is converted: 0, 1 or "true" throws instead of counting as a boolean.
bool boolOr(const Json& obj, const char* key, bool fallback) {
    const Json* v = optMember(obj, key);
    if (!v) return fallback;
    if (!v->is_boolean()) throw wrongType(key, "a boolean", *v);
    return v->get<bool>();
}

} // namespace gs
