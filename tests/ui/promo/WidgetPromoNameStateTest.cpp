/*
 * Checks how a promo title picks its font size for a given box and which highlight rectangles it
 * reports behind coloured runs. Most tests give a WidgetPromoNameState a name, a width and a
 * height, then read size, lines and highlights back from the same object. The size tests lay the
 * same text out again through LaidOutText, so the title is compared with the layout itself and not
 * with stored pixel numbers. The last test drives LaidOutText alone. The fixture sets a design
 * first, because the looks the tests compare against come from promoNameLook.
 */
#include "ui/promo/WidgetPromoNameState.h"

#include "app/tools/ToolsRichText.h"
#include "branding/tools/TextStyleFont.h"
#include "support/TestServices.h"
#include "support/display/ServiceDisplayScale.h"
#include "ui/order/OrderTestSupport.h"
#include "ui/promo/LaidOutText.h"
#include "ui/promo/PromoRules.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>

namespace gs {
namespace {

class WidgetPromoNameStateTest : public ::testing::Test {
protected:
    void SetUp() override { test::useDesign("basic", "light"); }

    // Whether the title's text fits its box at `size`, laid out as the title lays it out.
    static bool fitsAt(const WidgetPromoNameState& title, double size) {
        TextStyle style = promo::promoNameLook(title.name()).style;
        const double lineHeight = style.height.value_or(0);
        style.fontSize = size;
        const QSizeF box(title.availableWidth(), title.availableHeight());
        // text() is the drawn text, upper case and with the recognised markup removed, so the
        // visible letters are measured and not the raw name.
        return LaidOutText(title.text(), textStyleFont(style), lineHeight, box.width(), Qt::AlignLeft, title.maxLines())
            .fitsIn(box);
    }

    test::TestServices services{true};
};

// Boxes from roomy to cramped: each title takes the largest whole size that fits, up to the design's 60.
TEST_F(WidgetPromoNameStateTest, TheTitleTakesTheLargestWholeSizeThatFitsItsBox) {
    struct Case {
        const char* name;
        double width, height;
    };
    const std::vector<Case> cases{
        {"Кофе", 460, 300},
        {"Второй кофе в подарок", 460, 300},
        {"Второй кофе в подарок", 300, 200},
        {"Второй кофе в подарок каждое утро до полудня", 420, 160},
        {"Пицца!code!PIZZA!code! по средам", 400, 150},
    };
    // The limit is asked for once, with an empty name, and serves every case; 60 stands in when
    // the style has no size.
    const double designed = promo::promoNameLook({}).style.fontSize.value_or(60);
    for (const Case& c : cases) {
        WidgetPromoNameState title;
        title.setName(QString::fromUtf8(c.name));
        title.setAvailableWidth(c.width);
        title.setAvailableHeight(c.height);
        const double size = title.fontSize();
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(size));
        EXPECT_TRUE(fitsAt(title, size));
        EXPECT_EQ(size, std::floor(size));
        EXPECT_LE(size, designed);
        // Failing one size up is what proves the chosen size the largest: a title at 41 must
        // overflow at 42. At the designed size there is no larger candidate, so the check would be
        // wrong there.
        if (size < designed) {
            EXPECT_FALSE(fitsAt(title, size + 1));
        }
        EXPECT_LE(title.lineCount(), title.maxLines());
        EXPECT_LE(title.contentHeight(), c.height);
    }
}

TEST_F(WidgetPromoNameStateTest, ANameThatFitsNowhereIsDrawnAtTheFloorOfHalfTheSizeAndCutToItsLines) {
    WidgetPromoNameState title;
    // The long first word has no space to break at, so a box 120 px wide leaves the title no
    // fitting size between the design's and half of it.
    title.setName(QStringLiteral("Сверхдлиннаяакциябезединогопробела и ещё много много много много слов в названии"));
    title.setAvailableWidth(120);
    title.setAvailableHeight(40);
    const double designed = promo::promoNameLook(title.name()).style.fontSize.value_or(60);
    // The half is rounded down to a whole size: 60 gives 30, an odd 45 would give 22.
    EXPECT_EQ(title.fontSize(), std::floor(designed / 2));
    EXPECT_EQ(title.lineCount(), title.maxLines());
}

TEST_F(WidgetPromoNameStateTest, LargeTextNeverCutsANameThatFitsWithoutIt) {
    const auto laidOut = [](double textScale) {
        // The scale belongs to a shared service, not to the title, so it is set before the title
        // is built and stays in force until the next call.
        service<ServiceDisplayScale>()->setTextScale(textScale);
        auto title = std::make_unique<WidgetPromoNameState>();
        title->setName(QStringLiteral("Пицца @GENERAL@Маргарита@GENERAL@ за полцены по будням"));
        title->setAvailableWidth(420);
        title->setAvailableHeight(170);
        return title;
    };
    for (const char* preset : {"basic", "classic", "modern"}) {
        test::useDesign(preset, "light");
        const auto plain = laidOut(1.0);
        // The guarantee covers only names that fit at scale 1.0, so a preset where this one does
        // not fit would make the checks below meaningless.
        ASSERT_TRUE(fitsAt(*plain, plain->fontSize())) << preset;
        for (double textScale : {1.4, 1.6}) {
            const auto large = laidOut(textScale);
            SCOPED_TRACE(std::string(preset) + " at " + std::to_string(textScale));
            EXPECT_TRUE(fitsAt(*large, large->fontSize()));
            EXPECT_GE(large->fontSize(), plain->fontSize());
            EXPECT_LE(large->contentHeight(), 170);
        }
    }
}

// The highlight is placed by the run's text, not by where its tags stood. The tagged word is the
// second "SALE", yet the match is the first one, at the start of the line.
TEST_F(WidgetPromoNameStateTest, AColourRunIsHighlightedWhereItsTextFirstOccurs) {
    WidgetPromoNameState title;
    title.setName(QStringLiteral("Sale and @GREEN@sale@GREEN@"));
    title.setAvailableWidth(2000);
    title.setAvailableHeight(400);
    ASSERT_EQ(title.text(), "SALE AND SALE");
    ASSERT_EQ(title.highlights().size(), 1);
    const QVariantMap highlight = title.highlights()[0].toMap();
    const promo::PromoNameLook look = promo::promoNameLook(title.name());
    // The rectangle reaches 6 px beyond the letters: text starting at 0 gives -6.
    EXPECT_DOUBLE_EQ(highlight["x"].toDouble(), -6); // the first "SALE", at the left edge
    EXPECT_DOUBLE_EQ(highlight["y"].toDouble(), look.highlightTop);
    // 12 is twice that overhang, so there is room for letters even if the right side sticks out as
    // far.
    EXPECT_GT(highlight["width"].toDouble(), 12);
    EXPECT_EQ(highlight["color"].value<QColor>(), ToolsRichText::highlightColor(TextItemType::green));
}

TEST_F(WidgetPromoNameStateTest, ARunAcrossTwoLinesGetsAHighlightOnEach) {
    WidgetPromoNameState title;
    title.setName(QStringLiteral("@GENERAL@два слова@GENERAL@"));
    // The width is small enough to break the run at its space, and the height is ample, so the
    // size is not pushed down until both words share a line.
    title.setAvailableWidth(200);
    title.setAvailableHeight(1000);
    ASSERT_EQ(title.lineCount(), 2);
    ASSERT_EQ(title.highlights().size(), 2);
    EXPECT_LT(title.highlights()[0].toMap()["y"].toDouble(), title.highlights()[1].toMap()["y"].toDouble());
}

TEST_F(WidgetPromoNameStateTest, BadMarkupShowsItsCharactersAndGetsNoHighlight) {
    struct Case {
        const char* name;
        const char* text;
        int highlights;
    };
    const std::vector<Case> cases{
        {"@GREEN@@GREEN@", "@GREEN@@GREEN@", 0},                 // tags only
        {"Offer@GREEN@", "OFFER@GREEN@", 0},                     // a tag at the very end
        {"Price @GREEN@only", "PRICE ONLY", 1},                  // never closed: marks the rest
        {"Hello !code!!code!world", "HELLO WORLD", 0},           // an empty promo code
        {"!code!A@GREEN@B@GREEN@!code!", "A@GREEN@B@GREEN@", 0}, // a colour inside a promo code
        {"", "", 0},
    };
    // The expected text is upper case throughout. Tags kept as plain characters look unchanged
    // only because they were typed in capitals.
    for (const Case& c : cases) {
        WidgetPromoNameState title;
        title.setName(QString::fromUtf8(c.name));
        title.setAvailableWidth(2000);
        title.setAvailableHeight(1000);
        EXPECT_EQ(title.text(), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(title.highlights().size(), c.highlights) << c.name;
    }
}

// In every face the designs use, a tight line height keeps the letters of two lines apart; a roomy one
// is kept as it is.
TEST_F(WidgetPromoNameStateTest, LinesOfATitleNeverTouchWhateverTheLineHeight) {
    // A hard pair for line spacing: the first word's letters have tails below the baseline, the
    // second's carry marks above the capitals.
    const QString first = QStringLiteral("ДЩЦ"), second = QStringLiteral("ЙЁЙ");
    for (const char* family : {"PT Serif", "Manrope", "Roboto"}) {
        QFont font(QString::fromLatin1(family));
        // At 100 px a factor reads directly as pixels: 0.6 asks for 60 between lines, 2.0 for 200.
        font.setPixelSize(100);
        const QFontMetricsF metrics(font);
        const double inkBelow = metrics.tightBoundingRect(first).bottom();
        // The rectangle is relative to the baseline with y growing downwards, so ink above it has
        // a negative top and the sign is turned.
        const double inkAbove = -metrics.tightBoundingRect(second).top();
        for (const double lineHeight : {0.6, 6.0 / 7, 2.0}) {
            // Narrow enough that each word takes a line of its own.
            const LaidOutText text(first + " " + second, font, lineHeight, 10, Qt::AlignLeft, 3);
            ASSERT_EQ(text.shownLines(), 2);
            // Ranges exclude their end: 0 to 3 is the first word, 3 is the space, 4 to 7 the
            // second word. The distance between tops equals the distance between baselines.
            const double apart = text.boxes(4, 7).first().top() - text.boxes(0, 3).first().top();
            // kInkGap is a fraction of the font size, hence the 100. The 1e-6 absorbs
            // floating-point rounding.
            EXPECT_GE(apart + 1e-6, inkBelow + inkAbove + LaidOutText::kInkGap * 100) << family << " " << lineHeight;
            EXPECT_GE(apart + 1e-6, 100 * lineHeight) << family << " " << lineHeight;
            if (lineHeight == 2.0) {
                EXPECT_DOUBLE_EQ(apart, 200) << family;
            }
        }
    }
}

} // namespace
} // namespace gs
