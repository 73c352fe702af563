#include "ui/promo/PromoRules.h"

#include "support/TestServices.h"
#include "support/display/ServiceDisplayScale.h"
#include "ui/order/OrderTestSupport.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// `count` records named "<prefix> 0", "<prefix> 1", ...
template <typename T> QList<T> named(const char* prefix, int count) {
    // The list starts with `count` default records and only the names are filled in, so the paging
    // rules see records with every other field at its default.
    QList<T> all(count);
    for (int i = 0; i < count; ++i) all[i].name = QString::fromUtf8(prefix) + QStringLiteral(" %1").arg(i);
    return all;
}

// Each page as "r<n>" (a group of n dishes) or "p<i>" (promotion i).
QStringList shapeOf(const QList<promo::PromoPage>& pages) {
    QStringList shape;
    // A page with a promotion is read as a promotion page; otherwise the size of its dish group is
    // taken. The last word of the name is the index, so "Акция 1" becomes "p1" and a wrong order
    // of promotions is visible.
    for (const promo::PromoPage& page : pages)
        shape << (page.promotion ? QStringLiteral("p") + page.promotion->name.section(QLatin1Char(' '), -1)
                                 : QStringLiteral("r%1").arg(page.recommendations.size()));
    return shape;
}

TEST(PromoRulesTest, DishesComeFirstInGroupsOfFourThenOnePagePerPromotion) {
    struct Case {
        int promotions, dishes;
        QStringList pages;
    };
    // Nine dishes split as 4 + 4 + 1 and give three pages before the promotions. The last group is
    // left short, not filled up, and no dishes give no dish page at all.
    const std::vector<Case> cases{
        {0, 0, {}},
        {0, 5, {"r4", "r1"}},
        {1, 0, {"p0"}},
        {1, 2, {"r2", "p0"}},
        {3, 8, {"r4", "r4", "p0", "p1", "p2"}},
        {2, 9, {"r4", "r4", "r1", "p0", "p1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            shapeOf(promo::pageList(named<Promotion>("Акция", c.promotions), named<Recommendation>("Блюдо", c.dishes))),
            c.pages)
            << c.promotions << " promotions, " << c.dishes << " dishes";
    // Three pages open on 3 x 10 = 30. Any multiple of the count shows the first page, and this
    // one leaves pages before it to swipe back to.
    EXPECT_EQ(promo::startPage(3), 30);
}

// The fitting search against a text that fits from some size down: the largest whole size that fits,
// the design's size itself when that fits, and the floor of the minimum when nothing does.
TEST(PromoRulesTest, TheTitleTakesTheLargestWholeSizeThatFitsElseTheFloorOfHalf) {
    // `largestFitting` stands in for a real text layout: sizes up to it fit and larger ones do
    // not.
    struct Case {
        double base, largestFitting;
        double expected;
    };
    // Half of 59 is 29.5, and the floor gives 29. With a base of 58.5 the search runs up to 59,
    // and since 58.2 is the limit, 58 is the answer.
    const std::vector<Case> cases{
        {60, 60, 60},     // fits as designed
        {60, 100, 60},    // never larger than designed
        {60, 47.5, 47},   // whole sizes only
        {60, 30, 30},     // exactly half
        {60, 29.9, 30},   // nothing fits: half the size
        {59, 0, 29},      // nothing fits: the floor of half
        {58.5, 58.2, 58}, // a scaled design size is searched in whole sizes up to its ceiling
        {61, 31, 31},
    };
    for (const Case& c : cases) {
        int layouts = 0;
        // The fourth argument is the text scale, 1 in this table. The call after the loop uses 1.5
        // and shows that the size is tested after scaling: 40 x 1.5 = 60 still fits, while 41
        // would give 61.5.
        const double size = promo::fittedFontSize(c.base, c.base / 2, c.base, 1, [&](double s) {
            ++layouts;
            return s <= c.largestFitting;
        });
        EXPECT_EQ(size, c.expected) << c.base << " fitting up to " << c.largestFitting;
        // Going down from 60 to 30 one by one could take 31 layouts, while halving that range
        // takes about five. Laying out text is the costly part, so the number of calls is bounded
        // as well as the result.
        EXPECT_LE(layouts, 8) << "a search, not a walk";
    }
    // The platform's text scale multiplies the result.
    EXPECT_EQ(promo::fittedFontSize(60, 30, 60, 1.5, [](double s) { return s <= 60; }), 60);
}

// Besides the floor of 10 there is a ceiling: a start of 50 gives 40 even though everything up to
// 100 fits. A limit of 11.5 gives 11, and a limit of 3 still gives 10.
TEST(PromoRulesTest, ADishNameShrinksByWholeStepsFromItsSizeDownToTen) {
    struct Case {
        double start, largestFitting, expected;
    };
    for (const Case& c : std::vector<Case>{{12, 12, 12}, {12, 11.5, 11}, {50, 100, 40}, {24, 3, 10}, {12, 10, 10}})
        EXPECT_EQ(promo::shrunkFontSize(c.start, [&](double s) { return s <= c.largestFitting; }), c.expected)
            << c.start << " fitting up to " << c.largestFitting;
}

TEST(PromoRulesTest, CardsOfAGroupStandBottomUpTheGapApartAndOneCardStandsAloneInTheMiddle) {
    const QSizeF page(400, 400);
    const QSizeF gap(10, 10);
    const double cell = 195; // (400 - 10) / 2
    // Cards keep the ratio 176 to 225, so a cell 195 high is about 152.5 wide. Two of them and the
    // gap take about 315 of 400, which leaves a margin of about 42.5 on either side.
    const double gridWidth = cell * 176 / 225;
    const double gridLeft = (400 - 2 * gridWidth - 10) / 2; // the pair centred, 10 apart as the rows are
    const double right = gridLeft + gridWidth + 10;
    const double top = 0, bottom = cell + 10;
    struct Case {
        int count;
        // The corners are listed in the order of the cards, so the table fixes which dish stands
        // where and not only which places are taken.
        std::vector<QPointF> corners;
    };
    // Cards fill the bottom row from the left and then the row above, so the third of three stands
    // top left and the place at its right stays empty.
    const std::vector<Case> cases{
        {2, {{gridLeft, top}, {right, top}}}, // one row keeps the height of two: it stands on top
        {3, {{gridLeft, bottom}, {right, bottom}, {gridLeft, top}}},
        {4, {{gridLeft, bottom}, {right, bottom}, {gridLeft, top}, {right, top}}},
    };
    for (const Case& c : cases) {
        const QList<QRectF> cards = promo::recommendationCards(c.count, page, gap);
        // Stops the test on a wrong count, since the loop below indexes both lists by `i`.
        ASSERT_EQ(cards.size(), c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_NEAR(cards[i].left(), c.corners[i].x(), 1e-9) << c.count << " card " << i;
            EXPECT_NEAR(cards[i].top(), c.corners[i].y(), 1e-9) << c.count << " card " << i;
            EXPECT_NEAR(cards[i].width() / cards[i].height(), 176.0 / 225, 1e-9);
        }
    }
    // However the page's shape limits the cards, they stand the gap apart both ways.
    for (const QSizeF other : {QSizeF(400, 800), QSizeF(900, 400)}) {
        const QList<QRectF> grid = promo::recommendationCards(4, other, gap);
        // Cards 0 and 1 are the bottom row and card 2 is above card 0, so these lines measure the
        // gap across and then the gap between rows. On the 400 x 800 page the width limits the
        // cards; on the 900 x 400 page the height does.
        EXPECT_NEAR(grid[1].left() - grid[0].right(), 10, 1e-9) << other.width();
        EXPECT_NEAR(grid[0].top() - grid[2].bottom(), 10, 1e-9) << other.width();
        // The left margin must equal the right one, so the pair is centred whichever side limits
        // it.
        EXPECT_NEAR(grid[0].left(), other.width() - grid[1].right(), 1e-9) << other.width();
    }
    const QList<QRectF> alone = promo::recommendationCards(1, page, gap);
    ASSERT_EQ(alone.size(), 1);
    // A lone card has its own ratio, 427 to 548. At the full height of 400 it is about 311.7 wide,
    // so it fits across and is centred.
    EXPECT_NEAR(alone[0].width() / alone[0].height(), 427.0 / 548, 1e-9);
    EXPECT_EQ(alone[0].height(), 400);
    EXPECT_EQ(alone[0].center(), QPointF(200, 200));
    EXPECT_TRUE(promo::recommendationCards(0, page, gap).isEmpty());
}

TEST(PromoRulesTest, ACardAloneHasPadding40AndGridCardsScaleTheirs) {
    // The arguments are the card's width, whether it is alone on its page, and the text scale.
    const promo::RecommendationLayout alone = promo::recommendationLayout(427, true, 1.0);
    EXPECT_EQ(alone.padding, 40);
    EXPECT_EQ(alone.bottomGap, 14);
    const promo::RecommendationLayout grid = promo::recommendationLayout(352, false, 1.0);
    // A grid card is measured against a width of 176, so 352 / 176 gives k = 2. At that factor the
    // padding is 32 and the photo 270 high.
    EXPECT_EQ(grid.k, 2);
    EXPECT_EQ(grid.padding, 32);
    EXPECT_EQ(grid.photoHeight, 270);
    EXPECT_EQ(grid.bottomGap, 0);
}

TEST(PromoRulesTest, DesignedPicturesComeFromThePackageOrFromTheDevelopmentHost) {
    using Kind = promo::DesignedPicture::Kind;
    struct Case {
        const char* design;
        const char* devUrl;
        promo::DesignedPicture stub;
    };
    // Without a placeholder in the design the preset's own picture is used, whatever the
    // development host. A placeholder path is joined to the host without the host's own path, so
    // "/config" is dropped. With no usable host only the file name is kept, under assets/images. A
    // full HTTP address is taken unchanged, and both the scheme and the .svg ending are recognised
    // in either case.
    const std::vector<Case> cases{
        {R"({"preset": "basic"})", "", {Kind::Asset, "assets/basic/image_promo.png"}},
        {R"({"preset": "classic"})", "https://dev.example.test", {Kind::Asset, "assets/classic/image_promo.png"}},
        {R"({"preset": "modern"})", "", {Kind::Asset, "assets/modern/image_promo.png"}},
        {R"({"preset": "basic", "promotion_banner_placeholder": "/media/brand/stub.SVG"})",
         "",
         {Kind::AssetSvg, "assets/images/stub.SVG"}},
        {R"({"preset": "basic", "promotion_banner_placeholder": "/media/brand/stub.png"})",
         "https://dev.example.test/config",
         {Kind::Network, "https://dev.example.test/media/brand/stub.png"}},
        {R"({"preset": "basic", "promotion_banner_placeholder": "HTTP://cdn.example.test/s.svg"})",
         "https://dev.example.test",
         {Kind::NetworkSvg, "HTTP://cdn.example.test/s.svg"}},
        {R"({"preset": "basic", "promotion_banner_placeholder": "/stub.png"})",
         "not a url",
         {Kind::Asset, "assets/images/stub.png"}},
    };
    for (const Case& c : cases) {
        const DesignConfig config = DesignConfig::fromJson(Json::parse(c.design));
        EXPECT_EQ(promo::promoStub(config, QString::fromLatin1(c.devUrl)), c.stub) << c.design << " " << c.devUrl;
    }
    // Unlike the promotion stub, the dish placeholder has no default of its own: a design that
    // names none gets an empty result.
    EXPECT_FALSE(promo::dishPlaceholder(DesignConfig::fromJson(Json::parse("{}")), {}));
    EXPECT_EQ(promo::dishPlaceholder(DesignConfig::fromJson(Json::parse(R"({"dish_placeholder": "a/dish.svg"})")), {}),
              (promo::DesignedPicture{Kind::AssetSvg, "assets/images/dish.svg"}));
}

TEST(PromoRulesTest, WeightAndPriceTextsKeepTheirUnitsOnTheirLine) {
    const QChar nbsp(0x00A0);
    struct Case {
        const char* json;
        QString weight, price;
    };
    // A thousands separator and the gap before a unit are no-break spaces, so a line cannot break
    // inside "1 200" or "250 г". A zero weight drops its number but keeps the unit, while a zero
    // price is shown as 0. A fraction gets two decimals, so 90.5 becomes 90.50, and a missing unit
    // adds no space.
    const std::vector<Case> cases{
        {R"({"weight": 250, "weightType": "г", "price": 1200})", QStringLiteral("250") + nbsp + "г",
         "1" + QString(nbsp) + "200"},
        {R"({"weight": 0, "weightType": "мл", "price": 90.5})", QString(nbsp) + "мл", "90.50"},
        {R"({"weight": 0.5, "price": 0})", "0.50", "0"},
        {R"({})", "", "0"},
    };
    for (const Case& c : cases) {
        const Recommendation dish = Recommendation::fromJson(Json::parse(c.json));
        EXPECT_EQ(promo::weightText(dish), c.weight) << c.json;
        EXPECT_EQ(promo::priceText(dish), c.price) << c.json;
    }
    // The currency carries its own leading no-break space, so it can follow the price text
    // directly.
    EXPECT_EQ(promo::currencyText(false), QString(nbsp) + "₽");
}

TEST(PromoRulesTest, TheTitleLooksFollowTheDesignTypeAndItsFont) {
    test::TestServices services{true};
    struct Case {
        const char* preset;
        const char* theme;
        const char* name;
        int maxLines;
        bool centred;
        double size;
        QRgb color;
    };
    // The last two rows differ only in the name: in the modern design the longer one starts from
    // 58 instead of 60, so the size depends on the title as well as on the design.
    const std::vector<Case> cases{
        {"basic", "light", "Скидка", 3, false, 60, 0xFFFEFEFE},
        {"classic", "dark", "Скидка", 3, true, 70, 0xFFD8D8D8},
        {"modern", "light", "Скидка", 2, true, 60, 0xFFFFDC60},
        {"modern", "light", "Скидка 20% на всё", 2, true, 58, 0xFFFFDC60},
    };
    for (const Case& c : cases) {
        test::useDesign(c.preset, c.theme);
        const promo::PromoNameLook look = promo::promoNameLook(QString::fromUtf8(c.name));
        const std::string name = std::string(c.preset) + " " + c.name;
        EXPECT_EQ(look.maxLines, c.maxLines) << name;
        EXPECT_EQ(look.centred, c.centred) << name;
        // An absent size is compared as 0 and fails the check, where dereferencing the empty
        // optional would be undefined.
        EXPECT_DOUBLE_EQ(look.style.fontSize.value_or(0), c.size) << name;
        EXPECT_EQ(look.color, QColor::fromRgba(c.color)) << name;
        // The highlight is moved by 11 and made 18 shorter for these two font families only. The
        // test reads the family from the look, so it ties the offsets to the font and not to a
        // preset.
        const bool tuned = look.style.fontFamily == "Pragmatica" || look.style.fontFamily == "Helsa Display";
        EXPECT_EQ(look.highlightTop, tuned ? 11 : 0) << name;
        EXPECT_EQ(look.highlightHeightDelta, tuned ? -18 : 0) << name;
    }
}

TEST(PromoRulesTest, ADishCardsBackgroundFollowsThePhotoOnlyWhereTheDesignSaysSo) {
    test::TestServices services{true};
    const QColor photo(12, 34, 56);
    struct Case {
        const char* preset;
        const char* theme;
        Json extra;
        // The colour sampled from the photo, or nothing when none is known; without it the
        // design's own background is expected.
        std::optional<QColor> photoColor;
        QRgb background, name, price, currency;
    };
    const std::vector<Case> cases{
        // The red price does not read on the white card as small text: the nearest grey of the palette does.
        {"basic", "light", Json::object(), std::nullopt, 0xFFFEFEFE, 0xFF101010, 0xFF606060, 0xFF606060},
        // On a dark photo's colour the dark texts give way to the palette's light grey.
        {"basic", "light", Json{{"background_dish", "color_left"}}, photo, photo.rgba(), 0xFFD8D8D8, 0xFFD8D8D8,
         0xFFD8D8D8},
        {"basic", "light", Json{{"product_list_price_text_color", "#FF006400"}}, std::nullopt, 0xFFFEFEFE, 0xFF101010,
         0xFF006400, 0xFF606060},
        {"classic", "dark", Json{{"background_dish", "default"}}, std::nullopt, 0xFF000000, 0xFFD8D8D8, 0xFFD1B155,
         0xFF808080},
        // The modern presets swap the card between black and white; the name and price stay readable on both,
        // and the light grey currency turns to the palette's brown on white.
        {"modern", "light", Json::object(), std::nullopt, 0xFF000000, 0xFFF0F0F0, 0xFFFFDC60, 0xFFD0D0D0},
        {"modern", "dark", Json::object(), std::nullopt, 0xFFFFFFFF, 0xFF202020, 0xFF202020, 0xFFA34522},
    };
    // The expected text colours already include the contrast correction, so they can differ from
    // the colour the design names.
    for (const Case& c : cases) {
        test::useDesign(c.preset, c.theme, c.extra);
        const promo::RecommendationLook look = promo::recommendationLook(1, c.photoColor);
        EXPECT_EQ(look.background.rgba(), c.background) << c.extra.dump();
        EXPECT_EQ(look.nameColor.rgba(), c.name) << c.preset << " " << c.theme;
        EXPECT_EQ(look.priceColor.rgba(), c.price) << c.extra.dump();
        EXPECT_EQ(look.currencyColor.rgba(), c.currency) << c.extra.dump();
        // The name's line height and its weight and width axes are the same in each row, whatever
        // the preset, theme or background.
        EXPECT_EQ(look.nameStyle.height, 7.0 / 6);
        EXPECT_EQ(look.nameStyle.axis("wght"), 600);
        EXPECT_EQ(look.nameStyle.axis("wdth"), 80);
    }
}

// Card scale and text scale multiply: 12 x 1.5 = 18 at first, and 18 x 1.4 = 25.2 once the text is
// enlarged.
TEST(PromoRules, LargeTextEnlargesTheDishCardsTextsBeyondTheCardsOwnSize) {
    test::TestServices services{true};
    test::useDesign("basic", "light");
    const double k = 1.5;
    const promo::RecommendationLook plain = promo::recommendationLook(k, std::nullopt);
    EXPECT_DOUBLE_EQ(*plain.nameStyle.fontSize, 12 * k);
    // The scale is read when a look is built, so `plain` keeps its old size and a second look is
    // needed to see the change.
    service<ServiceDisplayScale>()->setTextScale(1.4);
    const promo::RecommendationLook large = promo::recommendationLook(k, std::nullopt);
    EXPECT_DOUBLE_EQ(*large.nameStyle.fontSize, 12 * k * 1.4);
    EXPECT_DOUBLE_EQ(*large.rowStyle.fontSize, 12 * k * 1.4);
}

TEST(PromoRules, LargeTextTakesTheRoomOfItsExtraLinesFromTheDishPhoto) {
    // The photo gives up the growth of three lines of 28 each. At a text scale of 1.4 that is 0.4
    // x 84 = 33.6, leaving 236.4; at 1.6 it is 50.4, leaving 219.6. The padding does not change.
    const struct {
        double textScale;
        double photoHeight; // a grid card twice the reference width: k = 2
    } cases[] = {{1.0, 270}, {1.4, 270 - 0.4 * 3 * 28}, {1.6, 270 - 0.6 * 3 * 28}};
    for (const auto& c : cases) {
        const promo::RecommendationLayout grid = promo::recommendationLayout(352, false, c.textScale);
        EXPECT_DOUBLE_EQ(grid.photoHeight, c.photoHeight) << c.textScale;
        EXPECT_EQ(grid.padding, 32);
    }
}

} // namespace
} // namespace gs
