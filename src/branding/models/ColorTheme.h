#pragma once

#include "support/json/Json.h"

#include <optional>

namespace gs {

enum class ColorTheme { light, dark };

// "light" or "dark"; any other value reads as absent.
std::optional<ColorTheme> colorThemeFromJson(const Json& value);
Json colorThemeToJson(ColorTheme theme);

} // namespace gs
