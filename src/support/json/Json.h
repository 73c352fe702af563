#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>
#include <stdexcept>
#include <string>

namespace gs {

using Json = nlohmann::ordered_json;

// A JSON value of the wrong shape; path names the member, from the outermost key inwards.
class JsonError : public std::runtime_error {
public:
    JsonError(std::string path, const std::string& problem)
        : std::runtime_error(path.empty() ? problem : path + ": " + problem), m_path(std::move(path)),
          m_problem(problem) {}

    const std::string& path() const { return m_path; }
    const std::string& problem() const { return m_problem; }

    // The same error seen from one level up.
    JsonError under(const std::string& key) const {
        return JsonError(m_path.empty() ? key : key + "." + m_path, m_problem);
    }

private:
    std::string m_path;
    std::string m_problem;
};

// Foreign JSON nests no deeper than this; real answers, messages and configs stay far below.
constexpr size_t kMaxJsonDepth = 64;

inline QString toQString(const std::string& s) { return QString::fromStdString(s); }
inline std::string toStd(const QString& s) { return s.toStdString(); }

// Parses bytes into JSON; a syntax error or nesting deeper than kMaxJsonDepth becomes a JsonError
// whose text holds no part of the input.
Json parseJson(const QByteArray& bytes);

// True for the text of an integer beyond 64 bits ("123456789012345678901234567890"); the parser
// keeps such integers as their digits (JsonBigInteger.h), since a double would round them.
bool isBigIntegerText(const std::string& text);

// Short human description of a JSON value's type, for error messages.
std::string jsonTypeName(const Json& value);

// The error for a member of the wrong type; it names the key, the expected type and the value.
JsonError wrongType(const std::string& key, const char* expected, const Json& got);

// The object itself, or a JsonError when it is not an object.
const Json& requireObject(const Json& value, const std::string& what = {});

// The reading rules every model shares. "req" members must be present and of the right type;
// "opt" members are none when absent or null.
QString reqText(const Json& obj, const char* key);
std::optional<QString> optText(const Json& obj, const char* key);
QString textOr(const Json& obj, const char* key, const QString& fallback);

// Integers accept any JSON number and drop the fraction.
qint64 reqInt(const Json& obj, const char* key);
std::optional<qint64> optInt(const Json& obj, const char* key);
qint64 intOr(const Json& obj, const char* key, qint64 fallback);

bool boolOr(const Json& obj, const char* key, bool fallback);

const Json& reqMember(const Json& obj, const char* key);
const Json* optMember(const Json& obj, const char* key);

// A nested model: T::fromJson on the member, errors prefixed with the key.
template <typename T> T reqModel(const Json& obj, const char* key) {
    const Json& member = reqMember(obj, key);
    try {
        return T::fromJson(member);
    } catch (const JsonError& e) {
        throw e.under(key);
    }
}

template <typename T> std::optional<T> optModel(const Json& obj, const char* key) {
    const Json* member = optMember(obj, key);
    if (!member) return std::nullopt;
    try {
        return T::fromJson(*member);
    } catch (const JsonError& e) {
        throw e.under(key);
    }
}

// Writes an optional member only when present.
template <typename T> void putOpt(Json& obj, const char* key, const std::optional<T>& value) {
    if (value) obj[key] = *value;
}

} // namespace gs

// QString <-> JSON text, so models can assign QStrings directly.
namespace nlohmann {
template <> struct adl_serializer<QString> {
    static void to_json(ordered_json& j, const QString& s) { j = s.toStdString(); }
    static void from_json(const ordered_json& j, QString& s) { s = QString::fromStdString(j.get<std::string>()); }
};
} // namespace nlohmann
