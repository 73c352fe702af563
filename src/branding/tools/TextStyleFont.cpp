#include "branding/tools/TextStyleFont.h"

#include <QFontDatabase>

#include <cmath>
#include <limits>

namespace gs {

int nearestFontWeight(const QString& family, double wght) {
    const int wanted = std::clamp(static_cast<int>(std::lround(wght)), 1, 1000);
    // A family registered under another name is reached through its substitution.
    const QString registered = QFontDatabase::hasFamily(family) ? family : QFont::substitute(family);
    int best = wanted;
    int bestDistance = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(registered)) {
        const int weight = QFontDatabase::weight(registered, style);
        if (weight < 0) continue;
        const int distance = std::abs(weight - wanted);
        if (distance < bestDistance) {
            best = weight;
            bestDistance = distance;
        }
    }
    return best;
}

QFont textStyleFont(const TextStyle& style) {
    QFont font;
    font.setFamilies(QStringList{style.fontFamily} + style.fontFamilyFallback);
    if (style.fontSize) font.setPixelSize(std::max(1, static_cast<int>(std::lround(*style.fontSize))));
    if (const auto wght = style.axis(QStringLiteral("wght")))
        font.setWeight(static_cast<QFont::Weight>(nearestFontWeight(style.fontFamily, *wght)));
    if (const auto wdth = style.axis(QStringLiteral("wdth")))
        font.setStretch(std::clamp(static_cast<int>(std::lround(*wdth)), 1, 4000));
    if (style.letterSpacing) font.setLetterSpacing(QFont::AbsoluteSpacing, *style.letterSpacing);
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    for (const FontVariation& v : style.fontVariations)
        font.setVariableAxis(QFont::Tag::fromString(v.axis).value_or(QFont::Tag()), static_cast<float>(v.value));
#endif
    return font;
}

} // namespace gs
