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

} // namespace

TextStyle TextStyle::make(const QString& family, double size, std::optional<double> letterSpacing, double height,
                          std::optional<double> wght, std::optional<double> wdth) {
    TextStyle style;
    style.fontFamily = family;
    style.fontSize = size;
    if (letterSpacing) style.letterSpacingPercent = *letterSpacing / size * 100;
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

std::optional<double> TextStyle::letterSpacing() const {
    if (!letterSpacingPercent || !fontSize) return std::nullopt;
    return *fontSize * *letterSpacingPercent / 100;
}

QString TextStyle::familyFromLink(const QString& link) {
    QString family = link.mid(link.lastIndexOf(QLatin1Char('/')) + 1);
    if (const qsizetype dot = family.indexOf(QLatin1Char('.')); dot >= 0) family.truncate(dot);
    return family;
}

TextStyle TextStyle::fromJson(const Json& json) {
    requireObject(json, "text style");
    TextStyle style;
    style.fontSize = number(json, "size");
    if (style.fontSize) style.letterSpacingPercent = number(json, "letter_spacing");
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
              {"letter_spacing", fontSize ? numberOrNull(letterSpacingPercent) : Json(nullptr)}};
    if (const auto weight = axis(kWeight)) json["weight"] = *weight;
    if (const auto width = axis(kWidth)) json["width"] = *width;
    return json;
}

} // namespace gs
