#pragma once

#include "branding/models/StyleOverrides.h"

namespace gs {

// The design config's "font_styles": text styles that override the current design type's.
struct FontStyles : StyleOverrides<TextStyle, FontStyles> {
    static constexpr const char* kTypeName = "FontStyles";
    static const std::vector<const char*>& keys();
};

} // namespace gs
