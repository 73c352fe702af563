#pragma once

#include "branding/models/BrandingCodecs.h"

namespace gs {

// Per-language replacements of a design type's text styles: language code to style key to style (or null).
using DesignLanguages = Keyed<Keyed<std::optional<TextStyle>>>;

} // namespace gs
