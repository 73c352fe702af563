/*
 * Maps a JSON value to a yes, a no or no answer, leaving the reading of texts to flagFromText.
 */
#include "support/tools/AsBool.h"

#include "config/FlagText.h"

namespace gs {

std::optional<bool> asBool(const Json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return flagFromText(QString::fromStdString(value.get<std::string>()));
    if (value.is_number()) {
        // Compared as a double, so 1.0 counts as true, while 2 gives none.
        const double number = value.get<double>();
        if (number == 1) return true;
        if (number == 0) return false;
    }
    return std::nullopt;
}

} // namespace gs
