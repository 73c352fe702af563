#pragma once

#include "branding/models/ColorConverter.h"
#include "branding/models/ColorTheme.h"
#include "branding/models/NumberConverter.h"
#include "branding/models/TextStyle.h"
#include "support/json/JsonCodec.h"

namespace gs {

// How the branding's own kinds of value are read from and written to JSON.

template <> struct JsonCodec<QColor> {
    static std::optional<QColor> read(const Json& v) { return ColorConverter::fromJson(v); }
    static Json write(const QColor& v) { return ColorConverter::toJson(v); }
};

template <> struct JsonCodec<double> {
    static std::optional<double> read(const Json& v) { return NumberConverter::fromJson(v); }
    static Json write(double v) { return NumberConverter::toJson(v); }
};

template <> struct JsonCodec<ColorTheme> {
    static std::optional<ColorTheme> read(const Json& v) { return colorThemeFromJson(v); }
    static Json write(ColorTheme v) { return colorThemeToJson(v); }
};

// A text style that may be null inside a map of styles.
template <> struct JsonCodec<std::optional<TextStyle>> {
    static std::optional<std::optional<TextStyle>> read(const Json& v) {
        if (v.is_null()) return std::optional<TextStyle>();
        return std::optional<TextStyle>(TextStyle::fromJson(v));
    }
    static Json write(const std::optional<TextStyle>& v) { return v ? v->toJson() : Json(nullptr); }
};

} // namespace gs
