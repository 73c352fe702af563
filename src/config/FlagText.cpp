/*
 * Compares the whole lower-cased text with fixed words; nothing is trimmed, so " yes" and an empty
 * text give none.
 */
#include "config/FlagText.h"

namespace gs {

std::optional<bool> flagFromText(const QString& text) {
    const QString lower = text.toLower();
    for (const char* yes : {"true", "1", "yes", "on"})
        if (lower == QLatin1String(yes)) return true;
    for (const char* no : {"false", "0", "no", "off"})
        if (lower == QLatin1String(no)) return false;
    return std::nullopt;
}

} // namespace gs
