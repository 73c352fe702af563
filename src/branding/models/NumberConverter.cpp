#include "branding/models/NumberConverter.h"

#include <QString>

namespace gs {

std::optional<double> NumberConverter::fromJson(const Json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_number()) return value.get<double>();
    const QString text =
        value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString::fromStdString(value.dump());
    bool ok = false;
    const double number = QString(text).remove(QLatin1Char(' ')).toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

} // namespace gs
