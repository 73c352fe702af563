#pragma once

#include "support/json/Json.h"

#include <string>
#include <utility>
#include <vector>

namespace gs {

// Builds parsed JSON from nlohmann's SAX events. nlohmann's own builder inserts each member of an
// ordered object as it comes, and its vector of pairs with const keys copies the finished members
// deeply whenever it grows; here an object's members wait on one shared stack and move into place
// when the object closes. A repeated key keeps its first place and its last value, as there.
// Foreign JSON is hostile: nesting deeper than kMaxJsonDepth is refused here, so no recursive walk
// after the parser (copy, dump, masking, models) can run out of stack; an integer literal beyond
// 64 bits is kept as its digits (see bigInteger), since a double would round it.
class JsonDomBuilder {
public:
    bool null() { return put(Json()); }
    bool boolean(bool value) { return put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t& literal);
    bool string(Json::string_t& value) { return put(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return put(Json::binary(std::move(value))); }

    bool start_object(std::size_t);
    bool key(Json::string_t& key);
    bool end_object();
    bool start_array(std::size_t);
    bool end_array();

    // The parser's text without the offending token: a broken answer can end inside a credential.
    template <class Exception> bool parse_error(std::size_t, const std::string& token, const Exception& error) {
        throw JsonError({}, "invalid JSON: " + withoutToken(error.what(), token));
    }

    Json takeResult() { return std::move(m_root); }

private:
    static std::string withoutToken(std::string message, const std::string& token);
    bool open(Json::value_t type, size_t firstMember);

    struct Open {
        Json value;
        size_t firstMember; // objects: where their members start on m_members
    };

    bool put(Json&& value);

    std::vector<Open> m_open;
    std::vector<std::pair<std::string, Json>> m_members;
    Json m_root;
};

} // namespace gs
