#pragma once

#include "branding/models/StyleOverrides.h"

namespace gs {

// The design config's "color_styles": colours that override the current design type's.
struct ColorStyles : StyleOverrides<QColor, ColorStyles> {
    static constexpr const char* kTypeName = "ColorStyles";
    static const std::vector<const char*>& keys();
};

} // namespace gs
