#include "platform/HttpData.h"

namespace gs {

std::optional<QString> httpDataText(const HttpData& data) {
    if (const auto* text = std::get_if<QString>(&data)) return *text;
    if (const auto* json = std::get_if<Json>(&data)) {
        if (json->is_string()) return toQString(json->get<std::string>());
        return toQString(json->dump());
    }
    return std::nullopt;
}

} // namespace gs
