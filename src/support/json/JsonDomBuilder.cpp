#include "support/json/JsonDomBuilder.h"

namespace gs {

bool JsonDomBuilder::start_object(std::size_t) {
    m_open.push_back({Json(Json::value_t::object), m_members.size()});
    return true;
}

bool JsonDomBuilder::key(Json::string_t& key) {
    m_members.emplace_back(std::move(key), Json());
    return true;
}

bool JsonDomBuilder::end_object() {
    Open done = std::move(m_open.back());
    m_open.pop_back();
    auto& object = done.value.get_ref<Json::object_t&>();
    object.reserve(m_members.size() - done.firstMember);
    for (size_t i = done.firstMember; i < m_members.size(); ++i) {
        auto& [key, value] = m_members[i];
        const auto existing = object.find(key);
        if (existing != object.end())
            existing->second = std::move(value);
        else
            object.emplace_back(std::move(key), std::move(value));
    }
    m_members.resize(done.firstMember);
    return put(std::move(done.value));
}

bool JsonDomBuilder::start_array(std::size_t) {
    m_open.push_back({Json(Json::value_t::array), 0});
    return true;
}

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
