#include "support/tools/AsBool.h"

#include <QString>

namespace gs {

std::optional<bool> asBool(const Json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) {
        const QString text = QString::fromStdString(value.get<std::string>()).toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("yes") ||
            text == QLatin1String("on"))
            return true;
        if (text == QLatin1String("false") || text == QLatin1String("0") || text == QLatin1String("no") ||
            text == QLatin1String("off"))
            return false;
        return std::nullopt;
    }
    if (value.is_number()) {
        const double number = value.get<double>();
        if (number == 1) return true;
        if (number == 0) return false;
    }
    return std::nullopt;
}

} // namespace gs
