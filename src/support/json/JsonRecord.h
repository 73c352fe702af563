#pragma once

#include "support/json/Json.h"
#include "support/json/JsonCodec.h"

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gs {

// A record's members as one table that both directions walk: each field names its JSON key, its
// member and, through the member's type, its reading rule. Fields are written in table order.
template <typename R> struct JsonField {
    const char* key;
    std::function<void(R&, const Json&)> read; // from the whole object
    std::function<void(const R&, Json&)> write;
};

template <typename R> class JsonRecord {
public:
    JsonRecord(std::string what, std::vector<JsonField<R>> fields)
        : m_what(std::move(what)), m_fields(std::move(fields)) {}

    R read(const Json& json) const {
        requireObject(json, m_what);
        R record;
        for (const auto& field : m_fields) field.read(record, json);
        return record;
    }

    Json write(const R& record) const {
        Json json = Json::object();
        for (const auto& field : m_fields) field.write(record, json);
        return json;
    }

private:
    std::string m_what;
    std::vector<JsonField<R>> m_fields;
};

namespace json_rules {

template <typename T>
concept Record = requires(const Json& json, const T& value) {
    { T::fromJson(json) } -> std::same_as<T>;
    { value.toJson() } -> std::same_as<Json>;
};

// The reading rules, once: required and optional texts, integers with the fraction dropped, records.
inline void read(QString& out, const Json& obj, const char* key) { out = reqText(obj, key); }
inline void read(std::optional<QString>& out, const Json& obj, const char* key) { out = optText(obj, key); }
inline void read(qint64& out, const Json& obj, const char* key) { out = reqInt(obj, key); }
inline void read(std::optional<qint64>& out, const Json& obj, const char* key) { out = optInt(obj, key); }
template <Record T> void read(T& out, const Json& obj, const char* key) { out = reqModel<T>(obj, key); }
template <Record T> void read(std::optional<T>& out, const Json& obj, const char* key) { out = optModel<T>(obj, key); }
template <Record T> void read(std::vector<T>& out, const Json& obj, const char* key) {
    try {
        out = *JsonCodec<std::vector<T>>::read(reqMember(obj, key));
    } catch (const JsonError& e) {
        throw e.under(key);
    }
}
// Values of the design config: optional, read by the value's codec.
template <typename T> void read(std::optional<T>& out, const Json& obj, const char* key) {
    out = readMember<T>(obj, key);
}

template <std::same_as<QString> T> Json write(const T& value) { return value; }
// Exact types only: a double member must not be written through the integer rule.
template <std::same_as<qint64> T> Json write(T value) { return value; }
template <Record T> Json write(const T& value) { return value.toJson(); }
template <Record T> Json write(const std::vector<T>& value) { return JsonCodec<std::vector<T>>::write(value); }

template <typename T> void put(Json& obj, const char* key, const T& value) { obj[key] = write(value); }
template <typename T> void put(Json& obj, const char* key, const std::optional<T>& value) {
    if (!value) return;
    if constexpr (requires { write(*value); })
        obj[key] = write(*value);
    else
        obj[key] = JsonCodec<T>::write(*value);
}

} // namespace json_rules

inline const Json& keptValue(const Json& value, const char* key, std::optional<Json::value_t> kind,
                             const char* kindName) {
    if (kind && value.type() != *kind)
        throw JsonError(key, std::string("expected ") + kindName + ", got " + jsonTypeName(value));
    return value;
}

template <typename R, typename T> JsonField<R> field(const char* key, T R::*member) {
    return {key, [key, member](R& record, const Json& json) { json_rules::read(record.*member, json, key); },
            [key, member](const R& record, Json& json) { json_rules::put(json, key, record.*member); }};
}

// A member kept as JSON without being interpreted; when a kind is named, the value must be of it.
template <typename R>
JsonField<R> keptField(const char* key, Json R::*member, std::optional<Json::value_t> kind = {},
                       const char* kindName = "") {
    return {key,
            [=](R& record, const Json& json) { record.*member = keptValue(reqMember(json, key), key, kind, kindName); },
            [=](const R& record, Json& json) { json[key] = record.*member; }};
}

template <typename R>
JsonField<R> keptField(const char* key, std::optional<Json> R::*member, std::optional<Json::value_t> kind = {},
                       const char* kindName = "") {
    return {key,
            [=](R& record, const Json& json) {
                if (const Json* value = optMember(json, key)) record.*member = keptValue(*value, key, kind, kindName);
            },
            [=](const R& record, Json& json) {
                if (record.*member) json[key] = *(record.*member);
            }};
}

} // namespace gs
