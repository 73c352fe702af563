#pragma once

#include "support/json/Json.h"

#include <QStringList>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gs {

// Members of a JSON object in the object's order.
template <typename V> using Keyed = std::vector<std::pair<QString, V>>;

// How one kind of value is read from and written to JSON. read() gets a non-null value and
// returns none where the encoding reads the value as absent; a wrong shape throws JsonError.
// Records bring their own fromJson/toJson.
template <typename T> struct JsonCodec {
    static std::optional<T> read(const Json& v) { return T::fromJson(v); }
    static Json write(const T& v) { return v.toJson(); }
};

template <> struct JsonCodec<QString> {
    static std::optional<QString> read(const Json& v) {
        if (!v.is_string()) throw JsonError({}, "expected a text, got " + jsonTypeName(v) + " " + v.dump());
        return QString::fromStdString(v.get<std::string>());
    }
    static Json write(const QString& v) { return v; }
};

// Flags and other values carried as they are.
template <> struct JsonCodec<Json> {
    static std::optional<Json> read(const Json& v) { return v; }
    static Json write(const Json& v) { return v; }
};

template <> struct JsonCodec<QStringList> {
    static std::optional<QStringList> read(const Json& v) {
        if (!v.is_array()) throw JsonError({}, "expected an array, got " + jsonTypeName(v));
        QStringList list;
        for (size_t i = 0; i < v.size(); ++i) {
            try {
                list << *JsonCodec<QString>::read(v[i]);
            } catch (const JsonError& e) {
                throw e.under(std::to_string(i));
            }
        }
        return list;
    }
    static Json write(const QStringList& v) {
        Json array = Json::array();
        for (const QString& s : v) array.push_back(s);
        return array;
    }
};

template <typename T> struct JsonCodec<std::vector<T>> {
    static std::optional<std::vector<T>> read(const Json& v) {
        if (!v.is_array()) throw JsonError({}, "expected an array, got " + jsonTypeName(v));
        std::vector<T> list;
        for (size_t i = 0; i < v.size(); ++i) {
            try {
                if (auto item = JsonCodec<T>::read(v[i])) list.push_back(std::move(*item));
            } catch (const JsonError& e) {
                throw e.under(std::to_string(i));
            }
        }
        return list;
    }
    static Json write(const std::vector<T>& v) {
        Json array = Json::array();
        for (const T& item : v) array.push_back(JsonCodec<T>::write(item));
        return array;
    }
};

template <typename V> struct JsonCodec<Keyed<V>> {
    static std::optional<Keyed<V>> read(const Json& v) {
        requireObject(v);
        Keyed<V> map;
        for (const auto& [key, value] : v.items()) {
            try {
                if (auto item = JsonCodec<V>::read(value))
                    map.emplace_back(QString::fromStdString(key), std::move(*item));
            } catch (const JsonError& e) {
                throw e.under(key);
            }
        }
        return map;
    }
    static Json write(const Keyed<V>& v) {
        Json object = Json::object();
        for (const auto& [key, value] : v) object[key.toStdString()] = JsonCodec<V>::write(value);
        return object;
    }
};

// An optional member: absent or null is none; errors name the key.
template <typename T> std::optional<T> readMember(const Json& object, const char* key) {
    const Json* member = optMember(object, key);
    if (!member) return std::nullopt;
    try {
        return JsonCodec<T>::read(*member);
    } catch (const JsonError& e) {
        throw e.under(key);
    }
}

template <typename T> void writeMember(Json& object, const char* key, const std::optional<T>& value) {
    if (value) object[key] = JsonCodec<T>::write(*value);
}

} // namespace gs
