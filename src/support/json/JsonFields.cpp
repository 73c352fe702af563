/*
 * Reads single members of a JSON object by key through optMember(), falls back to a default when
 * it finds none, and turns a wrong type into an error naming the key.
 */
#include "support/json/JsonFields.h"

#include "support/json/JsonBigInteger.h"

#include <cmath>
#include <cstdlib>

namespace gs {

std::string memberPath(const char* key, std::optional<size_t> index) {
    if (!index) return key;
    return std::string(key) + '[' + std::to_string(*index) + ']';
}

std::optional<bool> optBool(const Json& obj, const char* key) {
    const Json* member = optMember(obj, key);
    if (!member) return std::nullopt;
    if (!member->is_boolean()) throw wrongType(key, "a boolean", *member);
    return member->get<bool>();
}

double doubleOr(const Json& obj, const char* key, double fallback) {
    const Json* member = optMember(obj, key);
    if (!member) return fallback;
    // Tested before is_number(), because such a literal is stored as a binary value and would be
    // refused there.
    if (const auto digits = bigIntegerDigits(*member)) { // beyond 64 bits
        // The digits are a view with no terminating zero of their own, so strtod gets a copy.
        const double value = std::strtod(std::string(*digits).c_str(), nullptr);
        // A literal of 400 digits overflows to infinity and is refused.
        if (!std::isfinite(value)) throw wrongType(key, "a number in range", *member);
        return value;
    }
    if (!member->is_number()) throw wrongType(key, "a number", *member);
    return member->get<double>();
}

QStringList textList(const Json& obj, const char* key) {
    QStringList texts;
    const Json* member = optMember(obj, key);
    if (!member) return texts;
    if (!member->is_array()) throw wrongType(key, "an array", *member);
    texts.reserve(static_cast<qsizetype>(member->size()));
    for (size_t i = 0; i < member->size(); ++i) {
        const Json& item = (*member)[i];
        // A null element is an error too, unlike a null list; the third one is reported as key[2].
        if (!item.is_string()) throw wrongType(memberPath(key, i), "a text", item);
        texts.push_back(QString::fromStdString(item.get_ref<const std::string&>()));
    }
    return texts;
}

} // namespace gs
