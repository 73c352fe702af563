/*
 * Checks the rules that turn order data into what the guest reads: product names, quantity and
 * price texts, colours and text sizes. Most tests apply a design first, because the rules read the
 * current design from the shared services instead of taking it as an argument. The expected values
 * sit in tables, and the colour table runs as a parameterised suite with one test for each preset
 * and theme.
 */
#include "ui/order/OrderRules.h"

#include "OrderTestSupport.h"
#include "support/TestServices.h"
#include "support/display/ServiceDisplayScale.h"
#include "ui/kit/KitRules.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

QColor argb(QRgb value) { return QColor::fromRgba(value); }
// The parse result is used unchecked, so the text must be a valid number.
Decimal dec(const char* text) { return *Decimal::parse(text); }

TEST(OrderRules, NamesLoseTheirBracketsAndFollowTheCapsSwitch) {
    test::TestServices services{true};
    // Both bracketed parts of the cappuccino go, together with the outer blanks. In the soup's
    // name the closing bracket comes before the opening one, so there is no pair to cut and the
    // name stays whole.
    const struct {
        const char* name;
        const char* upper;
        const char* asIs;
    } cases[] = {
        {"Пицца Маргарита [30 см]", "ПИЦЦА МАРГАРИТА", "Пицца Маргарита"},
        {"  Капучино [L] [овсяное]  ", "КАПУЧИНО", "Капучино"},
        // A bracketed part in mid-name leaves one blank between the words on both sides.
        {"Чай [пакет] зелёный", "ЧАЙ ЗЕЛЁНЫЙ", "Чай зелёный"},
        {"[только скобки]", "", ""},
        {"Суп ]без[ пары", "СУП ]БЕЗ[ ПАРЫ", "Суп ]без[ пары"},
        {"", "", ""},
    };
    // The names run twice, first with the design's default, which gives capitals, then with caps
    // switched off. Brackets are removed both times.
    test::useDesign("basic", "light");
    for (const auto& c : cases) EXPECT_EQ(order::productName(QString::fromUtf8(c.name)), QString::fromUtf8(c.upper));
    test::useDesign("basic", "light", Json::parse(R"({"caps": false})"));
    for (const auto& c : cases) EXPECT_EQ(order::productName(QString::fromUtf8(c.name)), QString::fromUtf8(c.asIs));
}

TEST(OrderRules, QuantitiesAndPricesPrintAsPriceTexts) {
    // A quantity of exactly 1 prints nothing, while 0 and negative ones are printed. Whole values
    // have no decimals and others have two, so 0.5 reads 0.50. A modifier gets its plus above zero
    // only: 50 would read "+ 50 ₽", but 0 and -50 have no plus. Thousands are parted by a no-break
    // blank, the currency by a plain one.
    const struct {
        const char* value;
        const char* quantity;
        const char* price;
        const char* modifierPrice;
    } cases[] = {
        {"1", "", "1 ₽", "+ 1 ₽"},
        {"2", "2", "2 ₽", "+ 2 ₽"},
        {"0.5", "0.50", "0.50 ₽", "+ 0.50 ₽"},
        {"0", "0", "0 ₽", "0 ₽"},
        {"-50", "-50", "-50 ₽", "-50 ₽"},
        {"1234567890.25", "1\u00A0234\u00A0567\u00A0890.25", "1\u00A0234\u00A0567\u00A0890.25 ₽",
         "+ 1\u00A0234\u00A0567\u00A0890.25 ₽"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(order::quantityText(dec(c.value)), QString::fromUtf8(c.quantity));
        EXPECT_EQ(order::priceText(dec(c.value)), QString::fromUtf8(c.price));
        EXPECT_EQ(order::modifierPriceText(dec(c.value)), QString::fromUtf8(c.modifierPrice));
    }
}

// The table fills these fields by position, so a new colour or a changed order must be matched in
// every row below.
struct ColourCase {
    const char* preset;
    const char* theme;
    QRgb text, muted, modifierPositive, modifierOther, boxOn, boxTextOn, boxOff, boxTextOff, valueOn;
};

class OrderColours : public ::testing::TestWithParam<ColourCase> {
protected:
    test::TestServices services{true};
};

TEST_P(OrderColours, ModifierPricesAndLoyaltyBoxesFollowTheDesignTypeAndTheme) {
    const ColourCase& c = GetParam();
    test::useDesign(c.preset, c.theme);
    EXPECT_EQ(order::textColor(), argb(c.text));
    EXPECT_EQ(order::mutedColor(), argb(c.muted));
    EXPECT_EQ(order::modifierPriceColor(dec("50")), argb(c.modifierPositive));
    // Zero and negative prices share one colour, so the bound lies just above zero: 50 takes the
    // positive colour, 0 and -5 the other.
    EXPECT_EQ(order::modifierPriceColor(dec("0")), argb(c.modifierOther));
    EXPECT_EQ(order::modifierPriceColor(dec("-5")), argb(c.modifierOther));
    EXPECT_EQ(order::boxColor(true), argb(c.boxOn));
    EXPECT_EQ(order::boxTextColor(true), argb(c.boxTextOn));
    EXPECT_EQ(order::boxColor(false), argb(c.boxOff));
    EXPECT_EQ(order::boxTextColor(false), argb(c.boxTextOff));
    // A value that is not highlighted uses the muted colour and has no column of its own.
    EXPECT_EQ(order::valueColor(false), argb(c.muted));
    EXPECT_EQ(order::valueColor(true), argb(c.valueOn));
}

// The last argument names each test after its row, such as basic_light. Test names must be unique
// and hold just letters, digits and underscores, so a second row with the same preset and theme
// would clash.
INSTANTIATE_TEST_SUITE_P(Table, OrderColours,
                         // Basic draws every modifier price in the text colour; modern's highlighted values
                         // stay readable on its light and dark panels.
                         ::testing::Values(ColourCase{"basic", "light", 0xFF101010, 0xFF606060, 0xFF101010, 0xFF101010,
                                                      0xFFFF1E1E, 0xFFF8F8F8, 0xFFF8F8F8, 0xFF606060, 0xFFFF1E1E},
                                           ColourCase{"basic", "dark", 0xFFF8F8F8, 0xFF606060, 0xFFF8F8F8, 0xFFF8F8F8,
                                                      0xFFFF4040, 0xFF202020, 0xFF202020, 0xFF606060, 0xFFFF4040},
                                           ColourCase{"classic", "dark", 0xFFF8F8F8, 0xFF808080, 0xFFF4B500, 0xFF808080,
                                                      0xFFD1B155, 0xFF080808, 0xFF303030, 0xFF808080, 0xFFF4B500},
                                           ColourCase{"classic", "light", 0xFF080808, 0xFF808080, 0xFFF4B500,
                                                      0xFF808080, 0xFF977C2C, 0xFFF8F8F8, 0xFFD8D8D8, 0xFF808080,
                                                      0xFFF4B500},
                                           ColourCase{"modern", "light", 0xFF202020, 0xFF583030, 0xFFFF6060, 0xFF583030,
                                                      0xFFFFDC60, 0xFF202020, 0xFFD0D0D0, 0xFF583030, 0xFFFF6060},
                                           ColourCase{"modern", "dark", 0xFFF0F0F0, 0xFFA34522, 0xFFFFEEB1, 0xFFA34522,
                                                      0xFFCB552A, 0xFF202020, 0xFFD0D0D0, 0xFFA34522, 0xFFFFEEB1}),
                         [](const auto& info) { return std::string(info.param.preset) + "_" + info.param.theme; });

TEST(OrderRules, TheDesignedSecondaryButtonTextColourWinsOnHighlightedBoxesOnly) {
    test::TestServices services{true};
    for (const char* preset : {"basic", "classic", "modern"}) {
        SCOPED_TRACE(preset);
        test::useDesign(preset, "light", Json::parse(R"({"button_secondary_text_color": "#123456"})"));
        // Six hex digits give an opaque colour, hence the FF in front of the expected value.
        EXPECT_EQ(order::boxTextColor(true), argb(0xFF123456));
        EXPECT_EQ(order::boxTextColor(false), order::mutedColor());
    }
}

TEST(OrderRules, LargeTextEnlargesTheGuestsTextsButNotTheTechniciansControls) {
    test::TestServices services{true};
    const auto scale = service<ServiceDisplayScale>();
    scale->init(QSizeF(1280, 800), 1);
    const struct {
        const char* what;
        // Kept as functions, not as finished styles, because the size has to be worked out anew
        // after each change of the text scale.
        TextStyle (*style)();
        bool guest;
    } cases[] = {
        {"order name", order::nameStyle, true},       {"total", order::totalStyle, true},
        {"modifier", order::modifierStyle, true},     {"payment title", order::dialogTitleStyle, true},
        {"button", kit::buttonTextStyle, false},      {"field label", kit::fieldLabelStyle, false},
        {"alert title", kit::alertTitleStyle, false}, {"alert message", kit::alertMessageStyle, false},
    };
    for (const char* preset : {"basic", "classic", "modern"}) {
        test::useDesign(preset, "dark");
        for (const auto& c : cases) {
            // The row before left the scale at 1.6, so it is set back before the plain size is
            // read. A guest text of 20 must then grow to 32, while a control of 20 stays at 20.
            scale->setTextScale(1.0);
            const double plain = *c.style().fontSize;
            scale->setTextScale(1.6);
            EXPECT_DOUBLE_EQ(*c.style().fontSize, c.guest ? plain * 1.6 : plain) << preset << " " << c.what;
        }
    }
}

} // namespace
} // namespace gs
