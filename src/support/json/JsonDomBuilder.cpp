/*
 * Turns the parser's events into one Json tree. A start event pushes a container onto m_open,
 * put() hands each finished value to the innermost open container or the root, and an end event
 * pops its container and puts it in turn. Open objects share m_members, each owning the entries
 * from its firstMember up. Events must come in grammatical order, since nothing here checks it.
 */
#include "support/json/JsonDomBuilder.h"

#include "support/json/JsonBigInteger.h"

#include <string_view>
#include <unordered_map>

namespace gs {

bool JsonDomBuilder::number_float(Json::number_float_t value, const Json::string_t& literal) {
    return put(isBigIntegerText(literal) ? bigInteger(literal) : Json(value));
}

std::string JsonDomBuilder::withoutToken(std::string message, const std::string& token) {
    const size_t label = message.find("] ");
    if (message.rfind("[json.exception.", 0) == 0 && label != std::string::npos) message.erase(0, label + 2);
    const std::string quoted = '\'' + token + '\'';
    // The search resumes inside the inserted text, which holds no quote, so a replacement is never
    // matched again.
    for (size_t at = message.find(quoted); at != std::string::npos; at = message.find(quoted, at + 1))
        message.replace(at, quoted.size(), "(text left out)");
    return message;
}

bool JsonDomBuilder::open(Json::value_t type, size_t firstMember) {
    // Checked before the push, so kMaxJsonDepth containers may be open at once and one more
    // throws.
    if (m_open.size() >= kMaxJsonDepth)
        throw JsonError({}, "invalid JSON: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    m_open.push_back({Json(type), firstMember});
    return true;
}

bool JsonDomBuilder::start_object(std::size_t) { return open(Json::value_t::object, m_members.size()); }

bool JsonDomBuilder::key(Json::string_t& key) {
    m_members.emplace_back(std::move(key), Json());
    return true;
}

// For {"a":1,"b":2,"a":3}, isFirst is 1,1,0 and lastValue[0] is 2, which gives {"a":3,"b":2}.
bool JsonDomBuilder::end_object() {
    Open done = std::move(m_open.back());
    m_open.pop_back();
    auto& object = done.value.get_ref<Json::object_t&>();
    const size_t count = m_members.size() - done.firstMember;
    // The ordered object finds keys by a linear search, so repeated keys are found through an
    // index here: each key's first place, and the last member that repeats it.
    std::unordered_map<std::string_view, size_t> firstPlace;
    firstPlace.reserve(count);
    std::vector<size_t> lastValue(count);
    std::vector<bool> isFirst(count);
    for (size_t i = 0; i < count; ++i) {
        const auto [place, inserted] = firstPlace.try_emplace(m_members[done.firstMember + i].first, i);
        isFirst[i] = inserted;
        lastValue[place->second] = i;
    }
    object.reserve(firstPlace.size());
    // Moving a key out can invalidate the view firstPlace holds of it, so the index is not
    // searched from here on.
    for (size_t i = 0; i < count; ++i) {
        if (!isFirst[i]) continue;
        object.emplace_back(std::move(m_members[done.firstMember + i].first),
                            std::move(m_members[done.firstMember + lastValue[i]].second));
    }
    // This object's entries must go before put(), which writes to m_members.back(): that has to be
    // the enclosing object's key again.
    m_members.resize(done.firstMember);
    return put(std::move(done.value));
}

bool JsonDomBuilder::start_array(std::size_t) { return open(Json::value_t::array, 0); }

bool JsonDomBuilder::end_array() {
    Json done = std::move(m_open.back().value);
    m_open.pop_back();
    return put(std::move(done));
}

bool JsonDomBuilder::put(Json&& value) {
    if (m_open.empty())
        m_root = std::move(value);
    else if (m_open.back().value.is_array())
        m_open.back().value.get_ref<Json::array_t&>().push_back(std::move(value));
    else
        m_members.back().second = std::move(value);
    return true;
}

} // namespace gs
