#include "app/tools/ToolsRichText.h"

#include "branding/services/ServiceLumoraDesign.h"
#include "support/BrandingTestSupport.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

using T = TextItemType;

TextItem run(T type, const char* text, const char* args = "") {
    return TextItem(QString::fromUtf8(text), type, QString::fromUtf8(args));
}

QString argb(const QColor& color) { return color.name(QColor::HexArgb); }

void useDesign(const char* preset, const char* theme) {
    test::applyBuildConfig(test::buildConfigWithDesign(Json{{"preset", preset}}));
    service<ServiceLumoraDesign>()->setDesignConfigColor(QString::fromLatin1(theme));
}

TEST(ToolsRichTextTest, HighlightsFollowTheDesignType) {
    test::TestServices services{true};
    struct Case {
        const char* preset;
        const char* theme;
        T type;
        const char* highlight; // #AARRGGBB
    };
    const std::vector<Case> cases{
        {"basic", "light", T::general, "#ffff1e1e"},     {"basic", "light", T::secondaryV2, "#fffe9901"},
        {"basic", "light", T::tertiary, "#00000000"},    {"basic", "dark", T::plain_1, "#ff000000"},
        {"basic", "dark", T::hint, "#00000000"},         {"classic", "dark", T::dark_2, "#ff686868"},
        {"classic", "dark", T::hint, "#fffff1dc"},       {"classic", "dark", T::green, "#00000000"},
        {"classic", "light", T::superdark, "#ffd8d8d8"}, {"classic", "light", T::plain_2, "#00000000"},
        {"modern", "light", T::dark_1, "#ff583030"},     {"modern", "light", T::tertiary, "#ffffeeb1"},
        {"modern", "light", T::superdark, "#00000000"},  {"modern", "dark", T::error, "#ffff4343"},
    };
    for (const Case& c : cases) {
        useDesign(c.preset, c.theme);
        EXPECT_EQ(argb(ToolsRichText::highlightColor(c.type)), QString::fromLatin1(c.highlight))
            << c.preset << " " << c.theme << " " << textItemTypeName(c.type);
    }
    for (const char* preset : {"basic", "classic", "modern"}) {
        useDesign(preset, "light");
        EXPECT_EQ(ToolsRichText::highlightColor(T::text), QColor(Qt::transparent)) << preset;
        EXPECT_EQ(ToolsRichText::highlightColor(T::promocode), QColor(Qt::transparent)) << preset;
    }
}

TEST(ToolsRichTextTest, SpansTakeTheBaseColourAndPromoCodesTheGeneralOne) {
    test::TestServices services{true};
    const TextStyle style = TextStyle::make(QStringLiteral("Pragmatica"), 20, 0.4, 1, 600, 80);
    const QList<TextItem> items{run(T::text, "Big "), run(T::promocode, "pizza"), run(T::green, "sale straße")};
    struct Case {
        const char* preset;
        const char* theme;
        std::optional<QColor> styleColor;
        bool upperCase;
        const char* base;
        const char* promocode;
        QStringList texts;
    };
    const std::vector<Case> cases{
        {"basic", "light", std::nullopt, false, "#ffffffff", "#ffff1e1e", {"Big ", "pizza", "sale straße"}},
        {"basic", "light", QColor(0x10, 0x10, 0x10), true, "#ff101010", "#ffff1e1e", {"BIG ", "PIZZA", "SALE STRASSE"}},
        {"classic", "dark", std::nullopt, true, "#ffffffff", "#ffd1b155", {"BIG ", "PIZZA", "SALE STRASSE"}},
        {"modern",
         "light",
         QColor(0x20, 0x20, 0x20),
         false,
         "#ff202020",
         "#ffff6060",
         {"Big ", "pizza", "sale straße"}},
        {"modern", "dark", std::nullopt, false, "#ffffffff", "#ff490606", {"Big ", "pizza", "sale straße"}},
    };
    for (const Case& c : cases) {
        useDesign(c.preset, c.theme);
        const std::string name = std::string(c.preset) + " " + c.theme;
        const QList<RichTextSpan> spans = ToolsRichText::buildSpans(items, style, c.styleColor, c.upperCase);
        ASSERT_EQ(spans.size(), items.size()) << name;
        QStringList texts;
        for (const RichTextSpan& span : spans) {
            texts << span.text;
            EXPECT_EQ(span.style, style) << name;
        }
        EXPECT_EQ(texts, c.texts) << name;
        EXPECT_EQ(spans[0].type, T::text) << name;
        EXPECT_EQ(spans[1].type, T::promocode) << name;
        EXPECT_EQ(spans[2].type, T::green) << name;
        EXPECT_EQ(argb(spans[0].color), QString::fromLatin1(c.base)) << name;
        EXPECT_EQ(argb(spans[1].color), QString::fromLatin1(c.promocode)) << name;
        EXPECT_EQ(argb(spans[2].color), QString::fromLatin1(c.base)) << name;
    }
}

TEST(ToolsRichTextTest, DishNamesKeepTheirPricesOnOneLine) {
    struct Case {
        const char* name;
        const char* prepared;
    };
    const std::vector<Case> cases{
        {"Pizza 1 200 ₽", "Pizza 1\u00A0200\u00A0₽"},
        {"Cola 90 ₽", "Cola 90\u00A0₽"},
        {"Set 1 200 ₽ or 90 ₽", "Set 1\u00A0200\u00A0₽ or 90\u00A0₽"},
        {"1 2 3 ₽", "1 2\u00A03\u00A0₽"},
        {"12 000 000 ₽", "12 000\u00A0000\u00A0₽"},
        {"Tea 90 руб", "Tea 90 руб"},
        {"Tea 90₽", "Tea 90₽"},
        {"Tea 90  ₽", "Tea 90  ₽"},
        {"Tea \u0669\u0660 ₽", "Tea \u0669\u0660 ₽"}, // only ASCII digits count
        {"Pizza 30 cm", "Pizza 30 cm"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolsRichText::prepareDishName(QString::fromUtf8(c.name)), QString::fromUtf8(c.prepared)) << c.name;
}

TEST(ToolsRichTextTest, AMegabyteOfDigitsIsReadOnce) {
    // Digits with no price after them: a backtracking pattern would retry the run from every digit.
    const QString digits(1 << 20, QChar(u'7'));
    EXPECT_EQ(ToolsRichText::prepareDishName(digits + QStringLiteral(" 5 ")), digits + QStringLiteral(" 5 "));
    EXPECT_EQ(ToolsRichText::prepareDishName(digits + QStringLiteral(" 5 ₽")),
              digits + QStringLiteral("\u00A05\u00A0₽"));
}

} // namespace
} // namespace gs
