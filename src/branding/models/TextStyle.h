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

// A design text style. Letter spacing is in logical pixels here and in percent of the size in JSON.
struct TextStyle {
    static constexpr const char* kFallbackFamily = "Pragmatica";

    std::optional<double> fontSize;
    std::optional<double> letterSpacing;
    // The percent read from JSON, written back as it was while size and spacing still give it: the
    // way through pixels is not exact, and a stored design must read back the same at every start.
    std::optional<double> letterSpacingPercent;
    std::optional<double> height;
    QString fontFamily;
    QStringList fontFamilyFallback{QString::fromLatin1(kFallbackFamily)};
    std::vector<FontVariation> fontVariations;

    // A complete style, as the built-in design tables give them.
    static TextStyle make(const QString& family, double size, std::optional<double> letterSpacing, double height,
                          std::optional<double> wght, std::optional<double> wdth);

    std::optional<double> axis(const QString& tag) const;

    // Reads a style object; "font_family" is required and a font file link is shortened to its name.
    static TextStyle fromJson(const Json& json);
    Json toJson() const;

    // A family link such as ".../fonts/Name-Bold.ttf" names the family "Name-Bold".
    static QString familyFromLink(const QString& link);

    // Styles that draw the same are equal, whatever percent they were read from.
    bool operator==(const TextStyle& other) const;
};

} // namespace gs
