#pragma once

#include "support/json/Json.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace gs {

// One variable-font axis setting, such as "wght" 600.
struct FontVariation {
    QString axis;
    double value = 0;

    bool operator==(const FontVariation&) const = default;
};

// A design text style. Its letter spacing is kept as JSON gives it, in percent of the size: converting
// it to pixels and back is not exact, and a stored style must read back as it was written.
struct TextStyle {
    static constexpr const char* kFallbackFamily = "Pragmatica";

    std::optional<double> fontSize;
    std::optional<double> letterSpacingPercent; // present only with a size
    std::optional<double> height;
    QString fontFamily;
    QStringList fontFamilyFallback{QString::fromLatin1(kFallbackFamily)};
    std::vector<FontVariation> fontVariations;

    // A complete style, as the built-in design tables give them.
    static TextStyle make(const QString& family, double size, std::optional<double> letterSpacing, double height,
                          std::optional<double> wght, std::optional<double> wdth);

    std::optional<double> axis(const QString& tag) const;
    // In logical pixels.
    std::optional<double> letterSpacing() const;

    // Reads a style object; "font_family" is required and a font file link is shortened to its name.
    static TextStyle fromJson(const Json& json);
    Json toJson() const;

    // A family link such as ".../fonts/Name-Bold.ttf" names the family "Name-Bold".
    static QString familyFromLink(const QString& link);

    bool operator==(const TextStyle&) const = default;
};

} // namespace gs
