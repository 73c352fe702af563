#include "support/json/Json.h"

#include "support/json/JsonDomBuilder.h"

#include <cmath>

namespace gs {

Json parseJson(const QByteArray& bytes) {
    JsonDomBuilder builder;
    Json::sax_parse(bytes.constBegin(), bytes.constEnd(), &builder);
    return builder.takeResult();
}

std::string jsonTypeName(const Json& value) {
    if (value.is_number_integer()) return "integer";
    if (value.is_number_float()) return "number";
    return value.type_name();
}

const Json& requireObject(const Json& value, const std::string& what) {
    if (!value.is_object())
        throw JsonError({}, (what.empty() ? std::string("value") : what) + " must be an object, got " +
                                jsonTypeName(value));
    return value;
}

JsonError wrongType(const std::string& key, const char* expected, const Json& got) {
    return JsonError(key, std::string("expected ") + expected + ", got " + jsonTypeName(got) + " " + got.dump());
}

namespace {

qint64 asInteger(const char* key, const Json& value) {
    if (value.is_number_integer()) return value.get<qint64>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 9.0e18) throw wrongType(key, "an integer in range", value);
        return static_cast<qint64>(std::trunc(d));
    }
    throw wrongType(key, "a number", value);
}

} // namespace

const Json& reqMember(const Json& obj, const char* key) {
    requireObject(obj);
    auto it = obj.find(key);
    if (it == obj.end()) throw JsonError(key, "required member is missing");
    return *it;
}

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

bool reqBool(const Json& obj, const char* key) {
    const Json& v = reqMember(obj, key);
    if (!v.is_boolean()) throw wrongType(key, "a boolean", v);
    return v.get<bool>();
}

bool boolOr(const Json& obj, const char* key, bool fallback) {
    const Json* v = optMember(obj, key);
    if (!v) return fallback;
    if (!v->is_boolean()) throw wrongType(key, "a boolean", *v);
    return v->get<bool>();
}

} // namespace gs
