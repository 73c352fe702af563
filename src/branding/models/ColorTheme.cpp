/*
 * Maps the two themes to and from JSON text; matching is exact, so "Dark" or a number reads as
 * absent.
 */
#include "branding/models/ColorTheme.h"

namespace gs {

std::optional<ColorTheme> colorThemeFromJson(const Json& value) {
    if (value == "light") return ColorTheme::light;
    if (value == "dark") return ColorTheme::dark;
    return std::nullopt;
}

Json colorThemeToJson(ColorTheme theme) { return theme == ColorTheme::light ? "light" : "dark"; }

} // namespace gs
