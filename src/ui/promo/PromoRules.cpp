/*
 * Holds the rules by which promotion pages, recommendation cards and their texts are arranged,
 * sized and coloured. The look functions read the current design configuration and its colour
 * roles, then branch on the basic, classic or modern design. Text colours mostly pass through
 * readableInDesign together with the surface they stand on, so that surface has to be settled
 * first. Card sizes come from recommendationCardSize, which recommendationCards uses to place the
 * grid, while the font fitters ask the caller's predicate whether a size fits.
 */
#include "ui/promo/PromoRules.h"

#include "app/tools/ToolsMapperDecimal.h"
#include "branding/services/DesignHelpers.h"
#include "branding/tools/ColorContrast.h"
#include "branding/tools/GlobalLink.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/tools/PriceText.h"
#include "ui/kit/TextStyleAxis.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace gs::promo {

namespace {
using B = const DesignConfigBasic&;
using C = const DesignConfigClassic&;
using M = const DesignConfigModern&;

// The modern card's tone, black from its top, under its title and tags.
const QColor kModernTone(Qt::black);

// Dish texts are set semi-bold and narrow.
TextStyle condensed(const TextStyle& style) {
    return kit::withAxis(kit::withAxis(style, QStringLiteral("wght"), 600), QStringLiteral("wdth"), 80);
}

bool isSvg(const QString& path) { return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive); }
} // namespace

QList<PromoPage> pageList(const QList<Promotion>& promotions, const QList<Recommendation>& recommendations) {
    QList<PromoPage> pages;
    // Six recommendations and two promotions give four pages: four cards, two cards, then one page
    // for each promotion. mid() stops at the end of the list, and empty lists add no pages.
    for (qsizetype first = 0; first < recommendations.size(); first += 4)
        pages.append({recommendations.mid(first, 4), std::nullopt});
    for (const Promotion& promotion : promotions) pages.append({{}, promotion});
    return pages;
}

QList<QRectF> recommendationCards(int count, QSizeF page, QSizeF gap) {
    if (count <= 0) return {};
    if (count == 1) {
        QRectF card(QPointF(), recommendationCardSize(page, true));
        card.moveCenter(QRectF(QPointF(), page).center());
        return {card};
    }
    // The cards take the size a cell allows and stand the gap apart both ways, the grid centred.
    const QSizeF card =
        recommendationCardSize(QSizeF((page.width() - gap.width()) / 2, (page.height() - gap.height()) / 2), false);
    const QPointF origin((page.width() - 2 * card.width() - gap.width()) / 2,
                         (page.height() - 2 * card.height() - gap.height()) / 2);
    // The grid has two columns and at most two rows, so count must not exceed 4, the group size
    // that pageList cuts.
    const int rows = (count + 1) / 2;
    QList<QRectF> cards;
    for (int i = 0; i < count; ++i) {
        // Of three cards, 0 and 1 stand in the lower row and 2 stands above card 0. Two cards make
        // a single row, which takes the upper place, since row 1 gives no vertical offset.
        const int row = rows == 1 ? 1 : i / 2; // counted from the bottom
        const QPointF at(origin.x() + (i % 2) * (card.width() + gap.width()),
                         origin.y() + (1 - row) * (card.height() + gap.height()));
        cards.append(QRectF(at, card));
    }
    return cards;
}

// Returns the base size if it fits, else the largest whole size that does, found by bisection and
// multiplied by textScale. `fits` must be monotonic: once a size fits, all smaller ones must too.
// It is asked about scaled sizes, while the bounds are unscaled.
double fittedFontSize(double base, double minimum, double maximum, double textScale, const FitsAt& fits) {
    // std::clamp needs ordered bounds, so a maximum below the minimum is raised to it.
    const double kept = std::clamp(base, minimum, std::max(minimum, maximum));
    if (fits(kept * textScale)) return kept * textScale;
    // With bounds 10 to 20 and 17 the largest fit, the search asks 15 (yes), 18 (no), 16 (yes), 17
    // (yes) and ends with hi at 17.
    auto lo = static_cast<long long>(std::floor(minimum));
    auto hi = static_cast<long long>(std::ceil(kept));
    bool any = false;
    while (lo <= hi) {
        const long long mid = lo + (hi - lo) / 2;
        if (fits(static_cast<double>(mid) * textScale)) {
            lo = mid + 1;
            any = true;
        } else {
            hi = mid - 1;
        }
    }
    // When nothing fitted, hi has ended one below the starting lo; this brings it back to the
    // rounded-down minimum, which is returned although it does not fit.
    if (!any) ++hi;
    return static_cast<double>(hi) * textScale;
}

double shrunkFontSize(double start, const FitsAt& fits) {
    constexpr double kSmallest = 10;
    // Steps down by whole units from 40 at most: a start of 12.5 asks 12.5, 11.5 and 10.5. After
    // that, 10 is returned without asking, so the text may still be too large there.
    for (double size = std::min(start, 40.0); size > kSmallest; size -= 1)
        if (fits(size)) return size;
    return kSmallest;
}

DesignedPicture designedPicture(const QString& path, const QString& devUrl) {
    const QString host = devUrl.isEmpty() ? QString() : QUrl(devUrl).host();
    // A development address without a readable host is treated like none, and the picture comes
    // from the bundled assets.
    if (!host.isEmpty()) {
        const QString link = useGlobalLinkIfNeed(path, QStringLiteral("https://") + host);
        return {isSvg(link) ? DesignedPicture::Kind::NetworkSvg : DesignedPicture::Kind::Network, link};
    }
    // Only the file name survives: "a/b/dish.svg" becomes "assets/images/dish.svg", so bundled
    // pictures need distinct file names.
    const QString asset = QStringLiteral("assets/images/") + path.section(QLatin1Char('/'), -1);
    return {isSvg(asset) ? DesignedPicture::Kind::AssetSvg : DesignedPicture::Kind::Asset, asset};
}

DesignedPicture promoStub(const DesignConfig& config, const QString& devUrl) {
    // A configured placeholder takes precedence; the stub bundled for the design type is used only
    // without one.
    if (config.promotion_banner_placeholder) return designedPicture(*config.promotion_banner_placeholder, devUrl);
    const char* type = config.isClassic() ? "classic" : config.isModern() ? "modern" : "basic";
    return {DesignedPicture::Kind::Asset, QStringLiteral("assets/%1/image_promo.png").arg(QLatin1String(type))};
}

std::optional<DesignedPicture> dishPlaceholder(const DesignConfig& config, const QString& devUrl) {
    if (!config.dish_placeholder) return std::nullopt;
    return designedPicture(*config.dish_placeholder, devUrl);
}

// Modern bars are square even when the configuration sets a radius; elsewhere an unset radius
// gives 16.
double barRadius(const DesignConfig& config) { return config.isModern() ? 0 : config.rounded_card.value_or(16); }

double indicatorOffset() { return byDesignType(20.0, 10.0, 20.0); }

PromoCardLook promoCardLook() {
    const DesignConfig& config = currentDesignConfig();
    const DesignColorRoles& c = designColors();
    PromoCardLook look;
    look.backdrop = Qt::transparent;
    look.firstTagBorder = look.tagBorder = Qt::transparent;
    // Set before the switch because the basic and classic branches check the first tag's text
    // against this fill.
    look.firstTagFill = c.brand;
    configSwitch(
        [&](B) {
            look.variant = PromoCardLook::Variant::Basic;
            look.tagFill = c.text;
            look.firstTagText = readableInDesign(c.onAccent, look.firstTagFill, kTextContrast);
            look.tagText = readableInDesign(c.onAccent, look.tagFill, kTextContrast);
        },
        [&](C) {
            look.variant = PromoCardLook::Variant::Classic;
            look.backdrop = c.card;
            // The tone is translucent and its gradient is a separate colour; each takes the text
            // colour in the light preset and a surface colour in the dark one.
            const bool light = isLight();
            look.toneFill = light ? c.text : c.card;
            look.toneFill.setAlphaF(0.3);
            look.toneGradient = light ? c.text : c.panel;
            look.lines = c.subdued;
            look.tagFill = c.panel;
            const QColor text = config.banner_label_text_color.value_or(c.divider);
            look.firstTagText = readableInDesign(text, look.firstTagFill, kTextContrast);
            look.tagText = readableInDesign(text, look.tagFill, kTextContrast);
        },
        [&](M) {
            look.variant = PromoCardLook::Variant::Modern;
            look.lines = c.divider;
            // The tags stand on the card's black tone.
            look.firstTagBorder = readableInDesign(c.brand, kModernTone, kOutlineContrast);
            look.firstTagText = readableInDesign(c.brand, kModernTone, kTextContrast);
            // Modern tags are outlines without fill, so their text and borders are checked against
            // the tone behind them instead of the fill.
            look.firstTagFill = look.tagFill = Qt::transparent;
            look.tagBorder = readableInDesign(c.accent, kModernTone, kOutlineContrast);
            look.tagText =
                readableInDesign(config.banner_label_text_color.value_or(c.accent), kModernTone, kTextContrast);
            look.upperCaseTags = config.isDefaultUpperCase();
        });
    return look;
}

PromoNameLook promoNameLook(const QString& rawName) {
    PromoNameLook look;
    const bool dark = isDark();
    const DesignColorRoles& c = designColors();
    look.style = designStyles().display;
    configSwitch([&](B) { look.color = dark ? c.text : c.card; },
                 [&](C) {
                     look.color = dark ? c.divider : c.panel;
                     look.backdrop = isLight() ? c.text : c.card;
                     look.centred = true;
                 },
                 [&](M) {
                     // Names longer than 8 characters start 2 smaller, for example 58 instead of
                     // 60. The raw name is counted, with whatever markup it carries.
                     if (rawName.size() > 8) look.style.fontSize = look.style.fontSize.value_or(60) - 2;
                     look.color = c.accent;
                     look.backdrop = kModernTone;
                     look.centred = true;
                     look.maxLines = 2;
                 });
    // The lower limit is half the scaled design size. It is taken before guestTextStyle replaces
    // the style, and after the modern branch has reduced it.
    look.smallestSize = *scaledTextStyle(look.style).fontSize / 2;
    look.style = guestTextStyle(look.style);
    const QString& family = look.style.fontFamily;
    if (family == QLatin1String("Pragmatica") || family == QLatin1String("Helsa Display")) {
        look.highlightTop = 11;
        look.highlightHeightDelta = -18;
    }
    return look;
}

RunColors runColors(const PromoNameLook& look, const QColor& highlight) {
    // A fully transparent highlight has no surface to check against, so the text keeps the title's
    // own colour.
    if (highlight.alpha() == 0) return {highlight, look.color};
    // The highlight is settled against the backdrop first, then the text against the highlight as
    // shown; the other way round, the text would be checked against a colour that is not drawn.
    // The basic design has no backdrop and keeps its highlight.
    const QColor shown = look.backdrop ? readableInDesign(highlight, *look.backdrop, kOutlineContrast) : highlight;
    // Titles are large text: half their design size is still 30 px or more.
    return {shown, readableInDesign(look.color, shown, kLargeTextContrast)};
}

QSizeF recommendationCardSize(QSizeF cell, bool isSingle) {
    const double ratio = isSingle ? 427.0 / 548.0 : 176.0 / 225.0;
    // The narrower limit wins. A small card in a 176 by 300 cell becomes 176 by 225, and in a 352
    // by 225 cell also 176 by 225. Negative room, as when the gap is wider than the page, gives an
    // empty card.
    const double width = std::max(0.0, std::min(cell.width(), cell.height() * ratio));
    return {width, width / ratio};
}

RecommendationLayout recommendationLayout(double cardWidth, bool isSingle, double textScale) {
    RecommendationLayout layout;
    // k is the scale against a card 176 wide, the width at which the constants below hold as
    // written.
    layout.k = cardWidth / 176;
    layout.padding = isSingle ? 40 : 16 * layout.k;
    // Large text takes the room its name lines and price row need from the photo, so the name keeps its size.
    const double textLine = 12 * layout.k * 7.0 / 6;
    // The extra 1 stands for the price row. At k = 1 a text line is 14 high, so a textScale of 1.5
    // takes 7 from the photo for each name line and 7 for the row; at 1 the photo keeps its 135.
    const double extraText = (textScale - 1) * (RecommendationLayout::kNameLines + 1);
    layout.photoHeight = 135 * layout.k - extraText * textLine;
    layout.bottomGap = isSingle ? 14 : 0;
    return layout;
}

RecommendationLook recommendationLook(double k, const std::optional<QColor>& photoColor) {
    const DesignConfig& config = currentDesignConfig();
    const bool dark = isDark();
    // The background-dish colours apply whenever the design names a background for the dishes.
    const bool dishColours = config.background_dish.has_value();
    // The configured price colour is used only without dish colours; with a dish background each
    // design sets its own.
    const auto priceOr = [&](QColor fallback) { return config.product_list_price_text_color.value_or(fallback); };
    RecommendationLook look;
    look.radius = config.rounded_card.value_or(15);
    look.upperCase = config.isDefaultUpperCase();
    const DesignColorRoles& c = designColors();
    look.nameStyle = look.rowStyle = designStyles().caption;
    configSwitch(
        [&](B) {
            look.background = c.card;
            look.nameColor = c.text;
            look.rowStyle = condensed(look.rowStyle);
            look.weightColor = c.muted;
            look.priceColor = dishColours ? c.text : priceOr(c.accent);
            look.currencyColor = dishColours ? c.text : c.muted;
        },
        [&](C) {
            look.background = c.card;
            look.nameColor = c.divider;
            look.weightColor = look.currencyColor = c.muted;
            look.priceColor = dishColours ? c.accent : priceOr(c.accent);
        },
        [&](M) {
            look.background = c.shade;
            // The dark preset turns the shade white and the card colour dark: the text reads on it in both.
            look.nameColor = c.card;
            look.weightColor = look.currencyColor = c.divider;
            const QColor price = dark ? c.card : c.accent;
            look.priceColor = dishColours ? price : priceOr(price);
        });
    // The photo's colour must replace the background before the contrast checks below, which all
    // measure against it.
    if (photoColor) look.background = *photoColor;
    // On the design's background or on the photo's own colour, the texts must read.
    look.nameColor = readableInDesign(look.nameColor, look.background, kTextContrast);
    look.weightColor = readableInDesign(look.weightColor, look.background, kTextContrast);
    look.priceColor = readableInDesign(look.priceColor, look.background, kTextContrast);
    look.currencyColor = readableInDesign(look.currencyColor, look.background, kTextContrast);
    // The card's own size sets the text's, and large text for guests enlarges it further.
    const double textScale = service<ServiceDisplayScale>()->textScale();
    // With k = 1.5 and a textScale of 1.2 the size is 21.6. recommendationLayout reckons with the
    // same 12 * k and 7/6 when it makes room for the text, so the two must change together.
    look.nameStyle.fontSize = 12 * k * textScale;
    look.nameStyle.height = 7.0 / 6;
    // The name is condensed in all three designs, while the row below it is condensed only in the
    // basic one.
    look.nameStyle = condensed(look.nameStyle);
    look.rowStyle.fontSize = 12 * k * textScale;
    look.rowStyle.height = 7.0 / 6;
    return look;
}

QString weightText(const Recommendation& recommendation) {
    const ToolsMapperDecimal mapper;
    // A weight of zero gives no number, only the unit if there is one. The no-break space keeps
    // number and unit on one line.
    QString text = recommendation.weight > Decimal() ? mapper.roundPrice_optionalDot(recommendation.weight) : QString();
    if (!recommendation.weightType.isEmpty()) text += kNoBreakSpace + recommendation.weightType;
    return text;
}

QString priceText(const Recommendation& recommendation) {
    return ToolsMapperDecimal().roundPrice_optionalDot(recommendation.price);
}

QString currencyText(bool upperCase) {
    // The space belongs to the sign, so the price and the currency can be set next to each other
    // in different colours without a gap of their own.
    const QString sign = kNoBreakSpace + QStringLiteral("₽");
    return upperCase ? sign.toUpper() : sign;
}

} // namespace gs::promo
