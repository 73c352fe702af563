/*
 * Turns a design text style into a QFont whose weight and width exist among the registered faces.
 * textStyleFont() reads the style's axes and asks nearestFontWeight() and nearestFontStretch(),
 * which round the wanted value and search the family's faces only on the first request for it. The
 * answers live in one process-wide table without a lock, so calls belong on one thread, and the
 * table must be emptied whenever fonts are registered.
 */
#include "branding/tools/TextStyleFont.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace gs {

namespace {

// A family registered under another name is reached through its substitution.
QString registeredFamily(const QString& family) {
    return QFontDatabase::hasFamily(family) ? family : QFont::substitute(family);
}

// The face's width class from its OS/2 table (1 to 9, OpenType), as a QFont stretch.
int faceStretch(const QString& family, const QString& style) {
    static constexpr int kStretchOfWidthClass[] = {QFont::UltraCondensed, QFont::ExtraCondensed, QFont::Condensed,
                                                   QFont::SemiCondensed,  QFont::Unstretched,    QFont::SemiExpanded,
                                                   QFont::Expanded,       QFont::ExtraExpanded,  QFont::UltraExpanded};
    // The size of 12 only serves to obtain a font; the table is the same at any size.
    const QByteArray os2 = QRawFont::fromFont(QFontDatabase::font(family, style, 12)).fontTable("OS/2");
    // The width class is a big-endian 16-bit number at bytes 6 and 7, so a shorter table cannot
    // hold it.
    if (os2.size() < 8) return QFont::Unstretched;
    // Class 3 reads index 2, Condensed; class 5 reads index 4, Unstretched. A value outside 1 to 9
    // would index past the array.
    const quint16 widthClass = qFromBigEndian<quint16>(os2.constData() + 6);
    return widthClass >= 1 && widthClass <= 9 ? kStretchOfWidthClass[widthClass - 1] : QFont::Unstretched;
}

// Answers of the font database per family and wanted value. Asking it walks the registered faces
// (and through fontconfig the system's) each time, and every drawn text style asks.
struct FontLookups {
    QHash<QString, QHash<int, int>> weights;
    QHash<QString, QHash<int, int>> stretches;
};

FontLookups& fontLookups() {
    static FontLookups lookups;
    return lookups;
}

// Runs `find` only on a miss. `find` must not insert into `answers` itself, because a growing hash
// would invalidate `ofFamily`.
template <typename Find>
int remembered(QHash<QString, QHash<int, int>>& answers, const QString& family, int wanted, Find find) {
    QHash<int, int>& ofFamily = answers[family];
    auto found = ofFamily.constFind(wanted);
    if (found == ofFamily.constEnd()) found = ofFamily.insert(wanted, find());
    return *found;
}

int findNearestWeight(const QString& family, int wanted) {
    const QString registered = registeredFamily(family);
    // With no usable face the wanted weight is returned unchanged.
    int best = wanted;
    int bestDistance = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(registered)) {
        const int weight = QFontDatabase::weight(registered, style);
        if (weight < 0) continue;
        const int distance = std::abs(weight - wanted);
        // The strict comparison lets the first listed style win a tie. Wanted 450 with faces 400
        // and 700 gives distances 50 and 250, so 400; wanted 500 with 400 and 600 gives whichever
        // is listed first.
        if (distance < bestDistance) {
            best = weight;
            bestDistance = distance;
        }
    }
    return best;
}

int findNearestStretch(const QString& family, int wanted) {
    const QString registered = registeredFamily(family);
    int best = QFont::Unstretched;
    int bestDistance = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(registered)) {
        const int stretch = faceStretch(registered, style);
        const int distance = std::abs(stretch - wanted);
        // Wanted 80 with faces 75 and 100 gives distances 5 and 20, so 75.
        if (distance < bestDistance) {
            best = stretch;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

int nearestFontWeight(const QString& family, double wght) {
    // 1 to 1000 is the range QFont accepts as a weight, and the wanted value itself may be
    // returned. Rounding also lets 399.6 and 400 share one remembered answer.
    const int wanted = std::clamp(static_cast<int>(std::lround(wght)), 1, 1000);
    return remembered(fontLookups().weights, family, wanted, [&] { return findNearestWeight(family, wanted); });
}

int nearestFontStretch(const QString& family, double wdth) {
    const int wanted = std::clamp(static_cast<int>(std::lround(wdth)), 1, 4000);
    return remembered(fontLookups().stretches, family, wanted, [&] { return findNearestStretch(family, wanted); });
}

void forgetFontLookups() { fontLookups() = {}; }

QFont textStyleFont(TextStyle style, double size) {
    // `style` is a copy, so the caller's own size is untouched.
    style.fontSize = size;
    return textStyleFont(style);
}

QFont textStyleFont(const TextStyle& style) {
    QFont font;
    font.setFamilies(QStringList{style.fontFamily} + style.fontFamilyFallback);
    // QFont rejects a pixel size of zero, so 0.4, which rounds to 0, becomes 1.
    if (style.fontSize) font.setPixelSize(std::max(1, static_cast<int>(std::lround(*style.fontSize))));
    // The first family alone decides the weight; the fallback families are asked for the same one.
    if (const auto wght = style.axis(QStringLiteral("wght")))
        font.setWeight(static_cast<QFont::Weight>(nearestFontWeight(style.fontFamily, *wght)));
    if (const auto wdth = style.axis(QStringLiteral("wdth")))
        font.setStretch(nearestFontStretch(style.fontFamily, *wdth));
    if (const auto spacing = style.letterSpacing) font.setLetterSpacing(QFont::AbsoluteSpacing, *spacing);
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    for (const FontVariation& v : style.fontVariations)
        font.setVariableAxis(QFont::Tag::fromString(v.axis).value_or(QFont::Tag()), static_cast<float>(v.value));
#endif
    return font;
}

} // namespace gs
