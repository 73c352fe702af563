/*
 * Converts a design text style between JSON and memory. Reading turns letter spacing from a
 * percent of the font size into pixels and stores weight and width as font axes; writing looks
 * those axes up again and turns the pixels back into a percent. An unset size, height or letter
 * spacing is written as null, while an unset weight or width is left out.
 */
#include "branding/models/TextStyle.h"

#include "branding/models/NumberConverter.h"

namespace gs {

namespace {

const QString kWeight = QStringLiteral("wght");
const QString kWidth = QStringLiteral("wdth");

std::optional<double> number(const Json& json, const char* key) {
    const Json* member = optMember(json, key);
    return member ? NumberConverter::fromJson(*member) : std::nullopt;
}

Json numberOrNull(const std::optional<double>& value) { return value ? Json(*value) : Json(nullptr); }

// The percent that was read is used only while it gives exactly the current pixels. Size 20 with 5
// percent is 1 pixel and writes 5; if the size alone then becomes 40, 40 * 5 / 100 is 2 and no
// longer 1, so 1 / 40 * 100 = 2.5 is written.
std::optional<double> writtenLetterSpacing(const TextStyle& style) {
    if (!style.letterSpacing || !style.fontSize) return std::nullopt;
    const auto& percent = style.letterSpacingPercent;
    if (percent && *style.fontSize * *percent / 100 == *style.letterSpacing) return percent;
    return *style.letterSpacing / *style.fontSize * 100;
}

} // namespace

TextStyle TextStyle::make(const QString& family, double size, std::optional<double> letterSpacing, double height,
                          std::optional<double> wght, std::optional<double> wdth) {
    TextStyle style;
    style.fontFamily = family;
    style.fontSize = size;
    style.letterSpacing = letterSpacing;
    style.height = height;
    if (wght) style.fontVariations.push_back({kWeight, *wght});
    if (wdth) style.fontVariations.push_back({kWidth, *wdth});
    return style;
}

std::optional<double> TextStyle::axis(const QString& tag) const {
    for (const FontVariation& v : fontVariations)
        if (v.axis == tag) return v.value;
    return std::nullopt;
}

// Axes compare as an ordered list, which works because make and fromJson both put weight before
// width.
bool TextStyle::operator==(const TextStyle& other) const {
    return fontSize == other.fontSize && letterSpacing == other.letterSpacing && height == other.height &&
           fontFamily == other.fontFamily && fontFamilyFallback == other.fontFamilyFallback &&
           fontVariations == other.fontVariations;
}

QString TextStyle::familyFromLink(const QString& link) {
    // Without a slash lastIndexOf gives -1, so mid starts at 0 and keeps the whole text. The cut
    // is at the first dot: "a/Name.v2.ttf" gives "Name".
    QString family = link.mid(link.lastIndexOf(QLatin1Char('/')) + 1);
    if (const qsizetype dot = family.indexOf(QLatin1Char('.')); dot >= 0) family.truncate(dot);
    return family;
}

TextStyle TextStyle::fromJson(const Json& json) {
    requireObject(json, "text style");
    TextStyle style;
    style.fontSize = number(json, "size");
    // A percent without a size cannot become pixels, so it is dropped and later written as null.
    if (const auto percent = number(json, "letter_spacing"); percent && style.fontSize) {
        style.letterSpacing = *style.fontSize * *percent / 100;
        style.letterSpacingPercent = percent;
    }
    const auto width = number(json, "width");
    if (const auto weight = number(json, "weight")) style.fontVariations.push_back({kWeight, *weight});
    if (width) style.fontVariations.push_back({kWidth, *width});
    style.height = number(json, "height");
    style.fontFamily = familyFromLink(reqText(json, "font_family"));
    return style;
}

Json TextStyle::toJson() const {
    Json json{{"size", numberOrNull(fontSize)},
              {"height", numberOrNull(height)},
              {"font_family", fontFamily},
              {"letter_spacing", numberOrNull(writtenLetterSpacing(*this))}};
    if (const auto weight = axis(kWeight)) json["weight"] = *weight;
    if (const auto width = axis(kWidth)) json["width"] = *width;
    return json;
}

} // namespace gs
