// Every text of the carousel against what it stands on, in each design type and theme.
#include "app/tools/TextItemType.h"
#include "app/tools/ToolsRichText.h"
#include "branding/tools/ColorContrast.h"
#include "support/TestServices.h"
#include "ui/order/OrderTestSupport.h"
#include "ui/promo/PromoRules.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// One text or outline colour, the colour behind it and the least contrast ratio allowed between
// them; `what` only names the pair in a failure message.
struct Pair {
    std::string what;
    QColor text, background;
    double minimum;
};

// The pairs the current design shows: tags on their fills (or the modern tone), each colour run of a title
// on its highlight and the highlight on the title's backdrop, and the dish card's texts on its background.
std::vector<Pair> shownPairs() {
    // The looks are read from the design in force at the time of the call, so useDesign has to run
    // before this function.
    const promo::PromoCardLook card = promo::promoCardLook();
    const bool modern = card.variant == promo::PromoCardLook::Variant::Modern;
    // In the modern variant the tags' fill is not used for the comparison: their texts and
    // outlines are both measured against black.
    const QColor tone(Qt::black);
    std::vector<Pair> pairs{
        {"first tag", card.firstTagText, modern ? tone : card.firstTagFill, kTextContrast},
        {"other tags", card.tagText, modern ? tone : card.tagFill, kTextContrast},
    };
    if (modern) {
        pairs.push_back({"first tag outline", card.firstTagBorder, tone, kOutlineContrast});
        pairs.push_back({"other tags' outline", card.tagBorder, tone, kOutlineContrast});
    }
    const promo::PromoNameLook title = promo::promoNameLook(QStringLiteral("ЛИМОНАД"));
    for (const TextItemType kind : kTextItemTypeColors) {
        const promo::RunColors run = promo::runColors(title, ToolsRichText::highlightColor(kind));
        // A fully transparent highlight paints nothing, so there is no highlight to measure the
        // run against.
        if (run.highlight.alpha() == 0) continue;
        const std::string name = "title run " + std::to_string(static_cast<int>(kind));
        pairs.push_back({name + " on its highlight", run.text, run.highlight, kLargeTextContrast});
        // The backdrop is optional and is dereferenced only when the title has one. The highlight
        // is held to the outline minimum here because it is a shape on the backdrop, not a text.
        if (title.backdrop) pairs.push_back({name + "'s highlight", run.highlight, *title.backdrop, kOutlineContrast});
    }
    // Without a photo colour the card falls back to the design's own background, so these pairs do
    // not cover backgrounds sampled from photos.
    const promo::RecommendationLook dish = promo::recommendationLook(1, std::nullopt);
    // Only the first element spells out std::pair: it fixes the list's element type, and the bare
    // braces after it convert to that type.
    for (const auto& [what, colour] : {std::pair{"dish name", dish.nameColor},
                                       {"weight", dish.weightColor},
                                       {"price", dish.priceColor},
                                       {"currency", dish.currencyColor}})
        pairs.push_back({what, colour, dish.background, kTextContrast});
    return pairs;
}

TEST(PromoContrastTest, EveryCarouselTextReadsInEachDesignAndTheme) {
    test::TestServices services{true};
    for (const char* design : {"basic", "classic", "modern"})
        for (const char* theme : {"light", "dark"}) {
            // Six combinations of design and theme are tried, and the pairs are collected afresh
            // after each switch because the looks change with it.
            test::useDesign(design, theme);
            for (const Pair& pair : shownPairs())
                EXPECT_GE(contrastRatio(pair.text, pair.background), pair.minimum)
                    << design << " " << theme << ": " << pair.what << " " << pair.text.name().toStdString() << " on "
                    << pair.background.name().toStdString();
        }
}

// Pins which colour replaces one that does not read. The modern dark tag text, for instance, is
// named as 490606 but shown as CB552A.
TEST(PromoContrastTest, AMendedColourComesFromTheSameDesignsPalette) {
    test::TestServices services{true};
    struct Case {
        const char* design;
        const char* theme;
        // A function rather than a colour, because the table is built before any design is chosen;
        // calling it after useDesign reads the look of that row's design.
        std::function<QColor()> shown;
        // `named` is the colour the design asks for and serves only the failure message; `mended`
        // is the one compared. The two are equal where nothing has to change.
        QColor named, mended;
    };
    const std::vector<Case> cases{
        {"modern", "dark", [] { return promo::promoCardLook().firstTagText; }, QColor(0x49, 0x06, 0x06),
         QColor(0xCB, 0x55, 0x2A)},
        {"modern", "dark", [] { return promo::recommendationLook(1, std::nullopt).weightColor; },
         QColor(0xD0, 0xD0, 0xD0), QColor(0xA3, 0x45, 0x22)},
        {"classic", "light", [] { return promo::recommendationLook(1, std::nullopt).weightColor; },
         QColor(0x80, 0x80, 0x80), QColor(0x68, 0x68, 0x68)},
        {"basic", "light", [] { return promo::promoCardLook().tagText; }, QColor(0xF8, 0xF8, 0xF8),
         QColor(0xF8, 0xF8, 0xF8)}, // reads on its fill, so it stays
    };
    for (const Case& c : cases) {
        test::useDesign(c.design, c.theme);
        // QColor::name() gives #rrggbb, so alpha takes no part in this comparison.
        EXPECT_EQ(c.shown().name(), c.mended.name())
            << c.design << " " << c.theme << " " << c.named.name().toStdString();
    }
}

} // namespace
} // namespace gs
