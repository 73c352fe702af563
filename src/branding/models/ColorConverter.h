#pragma once

#include "support/json/Json.h"

#include <QColor>

namespace gs {

// Design colours in JSON: hexadecimal ARGB text, "#" optional, six digits meaning opaque.
class ColorConverter {
public:
    // Throws JsonError naming the text when it is not hexadecimal.
    static QColor fromText(const QString& text);
    static QColor fromJson(const Json& value);
    // "#" and eight lower-case digits.
    static QString toText(const QColor& color);
    static Json toJson(const QColor& color) { return toText(color); }
};

} // namespace gs
