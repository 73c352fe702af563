#pragma once

#include "support/json/Json.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <string>

namespace gs {

// More of the shared field rules: nullable booleans, reals, lists and nested records.
// Absent or null members give the default; a value of the wrong type is a JsonError naming the
// key and the value.

std::optional<bool> optBool(const Json& obj, const char* key);
double doubleOr(const Json& obj, const char* key, double fallback);
QStringList textList(const Json& obj, const char* key);

// "key", or "key[index]" for an element of an array.
std::string memberPath(const char* key, std::optional<size_t> index = std::nullopt);

// A value that must be an object, read with T::fromJson; errors are prefixed with its path.
template <typename T> T readRecord(const Json& value, const char* key, std::optional<size_t> index = std::nullopt) {
    if (!value.is_object()) throw wrongType(memberPath(key, index), "an object", value);
    try {
        return T::fromJson(value);
    } catch (const JsonError& e) {
        throw e.under(memberPath(key, index));
    }
}

template <typename T> std::optional<T> optRecord(const Json& obj, const char* key) {
    const Json* member = optMember(obj, key);
    if (!member) return std::nullopt;
    return readRecord<T>(*member, key);
}

// An array of objects; an element's errors are prefixed with "key[index]".
template <typename T> QList<T> recordList(const Json& obj, const char* key) {
    QList<T> records;
    const Json* member = optMember(obj, key);
    if (!member) return records;
    if (!member->is_array()) throw wrongType(key, "an array", *member);
    records.reserve(static_cast<qsizetype>(member->size()));
    for (size_t i = 0; i < member->size(); ++i) records.push_back(readRecord<T>((*member)[i], key, i));
    return records;
}

template <typename T> Json toJsonArray(const QList<T>& records) {
    Json array = Json::array();
    for (const T& record : records) array.push_back(record.toJson());
    return array;
}

} // namespace gs
