#pragma once

#include "branding/models/TextStyle.h"

#include <algorithm>

namespace gs::kit {

// `style` with its variable-font axis `tag` ("wght", "wdth") set to `value`.
inline TextStyle withAxis(TextStyle style, const QString& tag, double value) {
    std::erase_if(style.fontVariations, [&](const FontVariation& v) { return v.axis == tag; });
    style.fontVariations.push_back({tag, value});
    return style;
}

} // namespace gs::kit
