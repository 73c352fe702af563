#pragma once

#include "app/models/Promotion.h"
#include "app/models/Recommendation.h"
#include "branding/models/DesignConfig.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

namespace gs::promo {

// The carousel's decisions, as functions of its lists, the design and the space it is given.

// One page of the carousel: a group of one to four recommendations, or one promotion.
struct PromoPage {
    QList<Recommendation> recommendations;
    std::optional<Promotion> promotion;
    bool operator==(const PromoPage&) const = default;
};
// Recommendations in groups of four first (the last group holds the rest), then every promotion.
QList<PromoPage> pageList(const QList<Promotion>& promotions, const QList<Recommendation>& recommendations);
// The page the carousel opens on: the first item, with as many pages behind it to swipe back through.
inline int startPage(int pageCount) { return 10 * pageCount; }

// Where the cards of a group of `count` recommendations stand on a page of `page` size, with `gap` between
// cells: one card alone, centred; else cells of half the page less the gap, the first pair at the bottom,
// a group of one row at the top (as if a copy of it stood below), a row of one card in its left cell. Each
// card is the largest of its ratio in its cell, centred there.
QList<QRectF> recommendationCards(int count, QSizeF page, QSizeF gap);

// The font size a text is drawn at, with `fits` telling whether it fits at a size: the base size kept
// inside [minimum, maximum] when it fits, else the largest whole size from floor(minimum) up to it that
// fits, else floor(minimum). Sizes are times the platform's text scale `textScale`.
using FitsAt = std::function<bool(double size)>;
double fittedFontSize(double base, double minimum, double maximum, double textScale, const FitsAt& fits);
// A dish name's size: from `start` (at most 40) down by whole steps to 10 until it fits; 10 when none does.
double shrunkFontSize(double start, const FitsAt& fits);

// A picture the design names by a path, as the screens find it: the design's own file among the packaged
// ones, or, while a development URL is in use, from that host.
struct DesignedPicture {
    enum class Kind { Asset, AssetSvg, Network, NetworkSvg };
    Kind kind = Kind::Asset;
    QString source; // "assets/..." or a URL
    bool operator==(const DesignedPicture&) const = default;
};
// `devUrl`: the build config's development URL while it is in development mode, else empty.
DesignedPicture designedPicture(const QString& path, const QString& devUrl);
// The promotion card's stand-in picture.
DesignedPicture promoStub(const DesignConfig& config, const QString& devUrl);
// The dish card's stand-in for a missing photo; none: the packaged dish outline.
std::optional<DesignedPicture> dishPlaceholder(const DesignConfig& config, const QString& devUrl);
inline const QString kDishStubAsset = QStringLiteral("assets/images/dish_stub.svg");

// The carousel's corner radius, unscaled: none in the modern design, else the design's "rounded_card" or 16.
double barRadius(const DesignConfig& config);
// The lift of the page indicator above the carousel's bottom, in reference heights.
double indicatorOffset();

// A promotion card's look in the current design type and theme.
struct PromoCardLook {
    enum class Variant { Basic, Classic, Modern };
    Variant variant = Variant::Basic;
    QColor backdrop; // transparent: none
    // Classic tone: a fill and a gradient rising from the bottom.
    QColor toneFill;
    QColor toneGradient;
    QColor lines; // classic frame, modern corners
    // Tags: the first is accented.
    QColor firstTagFill, tagFill;
    QColor firstTagBorder, tagBorder;
    QColor firstTagText, tagText;
    bool upperCaseTags = false;
    bool operator==(const PromoCardLook&) const = default;
};
PromoCardLook promoCardLook();

// The promotion title's look before fitting: its lines, alignment, style (font-scaled) and colour, and
// where a highlight sits against the glyph boxes of its run.
struct PromoNameLook {
    int maxLines = 3;
    bool centred = false;
    TextStyle style;
    // The smallest size a long name shrinks to: half the size without large text, so large text
    // never cuts a name that fits without it.
    double smallestSize = 0;
    QColor color;
    // What the title stands on where the design knows it (the modern and classic tones); a highlight is
    // made to stand out from it.
    std::optional<QColor> backdrop;
    double highlightTop = 0;
    double highlightHeightDelta = 0;
    static constexpr double kHighlightLeft = -6;
    static constexpr double kHighlightWidthExtra = 12;
};
// `rawName`: the name as the terminal sent it, markup included.
PromoNameLook promoNameLook(const QString& rawName);
// A colour run's highlight, made to stand out from the title's backdrop, and the run's text on it; both
// from the design's palette when the named colours do not read. A transparent highlight stays so.
struct RunColors {
    QColor highlight;
    QColor text;
};
RunColors runColors(const PromoNameLook& look, const QColor& highlight);

// A recommendation card: its size in a cell, the sizes inside it and its colours.
struct RecommendationLayout {
    double k = 1; // card width / 176
    double padding = 16;
    double photoHeight = 135;
    double bottomGap = 0; // below the price row of a card alone on its page
    static constexpr double kRowGap = 10;
    static constexpr double kWeightGap = 5;
    static constexpr int kNameLines = 2;
};
// The largest card of the card's aspect ratio (427/548 alone on its page, 176/225 in a grid) in `cell`.
QSizeF recommendationCardSize(QSizeF cell, bool isSingle);
// textScale: the installation's large-text factor (ServiceDisplayScale::textScale).
RecommendationLayout recommendationLayout(double cardWidth, bool isSingle, double textScale);

struct RecommendationLook {
    QColor background;
    double radius = 15;
    TextStyle nameStyle; // before fitting
    QColor nameColor;
    TextStyle rowStyle;
    QColor weightColor, priceColor, currencyColor;
    bool upperCase = false;
};
// `photoColor`: what the dish photos' manager says of the photo; none: the design's default.
RecommendationLook recommendationLook(double k, const std::optional<QColor>& photoColor);

// "250 г", " г" for no weight, empty for neither; the price and its currency sign.
QString weightText(const Recommendation& recommendation);
QString priceText(const Recommendation& recommendation);
QString currencyText(bool upperCase);

} // namespace gs::promo
