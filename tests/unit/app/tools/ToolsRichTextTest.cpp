/*
 * Exercises the markup steps that turn a raw text into coloured spans. prepareText yields a single
 * plain run, splitByPromocode and splitByColors then cut the list of runs in place at their tags,
 * and buildSpans gives each run its final text, style and colour. Those steps need no services,
 * but highlight and span colours depend on the active design, so these tests create TestServices
 * first and then switch designs with useDesign. Dish names take a separate path that only swaps
 * spaces for no-break ones.
 */
#include "app/tools/ToolsRichText.h"

#include "branding/services/ServiceLumoraDesign.h"
#include "support/BrandingTestSupport.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

using T = TextItemType;

// Takes the kind first, unlike the TextItem constructor, and decodes UTF-8 so that cases may hold
// non-ASCII text.
TextItem run(T type, const char* text, const char* args = "") {
    return TextItem(QString::fromUtf8(text), type, QString::fromUtf8(args));
}

// Compares runs by their string form, so a failed check prints both lists in readable shape.
QStringList forms(const QList<TextItem>& items) {
    QStringList out;
    for (const TextItem& item : items) out << item.toString();
    return out;
}

// Alpha has to be part of the text: without it, transparent (#00000000) and opaque black
// (#ff000000) would both read as #000000.
QString argb(const QColor& color) { return color.name(QColor::HexArgb); }

// Looks up a service, so the calling test must hold a live TestServices. The preset picks the
// design type and the theme picks light or dark within it; the choice lasts until the next call.
void useDesign(const char* preset, const char* theme) {
    test::applyBuildConfig(test::buildConfigWithDesign(Json{{"preset", preset}}));
    service<ServiceLumoraDesign>()->setDesignConfigColor(QString::fromLatin1(theme));
}

TEST(ToolsRichTextTest, PrepareTextCutsFromTheFirstHideMarkerToTheLast) {
    struct Case {
        const char* text;
        const char* prepared;
    };
    // Everything between the outermost markers goes, even text that stands between two pairs: in
    // the second case B is lost and "AC" remains. Markers are case-sensitive, and one marker alone
    // is ordinary text. A typed backslash followed by n becomes a real line break.
    const std::vector<Case> cases{
        {"plain\ntext", "plain\ntext"},
        {"A!hide!x!hide!B!hide!y!hide!C", "AC"},
        {"a!hide!1\n2!hide!b\nc", "ab\nc"},
        {"only !hide! one marker", "only !hide! one marker"},
        {"!hide!hide!", "!hide!hide!"}, // the two markers would share a "!"
        {"!hide!!hide!", ""},
        {"!HIDE!x!HIDE!", "!HIDE!x!HIDE!"},
        {"a\\nb", "a\nb"},
        {"", ""},
    };
    // The result is one plain run in each case, even for empty text, so the splitting steps have a
    // run to start from.
    for (const Case& c : cases)
        EXPECT_EQ(forms(ToolsRichText::prepareText(QString::fromUtf8(c.text))), forms({run(T::text, c.prepared)}))
            << c.text;
}

TEST(ToolsRichTextTest, SplittingTouchesOnlyTextRunsThatHoldAPair) {
    struct Case {
        const char* name;
        QList<TextItem> before;
        QList<TextItem> after;
    };
    // The text is cut at each tag and the pieces are numbered from 0: even ones are plain, odd
    // ones are promo codes, and empty ones are dropped after numbering. "!code!!code!x!code!y"
    // gives "", "", "x", "y", so x (2) is plain and y (3) is a code. If a single plain piece or
    // nothing is left, the run is kept whole, tags and args included.
    const std::vector<Case> cases{
        {"runs with a kind are skipped",
         {run(T::general, "!code!x!code!"), run(T::text, "a!code!b!code!c")},
         {run(T::general, "!code!x!code!"), run(T::text, "a"), run(T::promocode, "b"), run(T::text, "c")}},
        {"a run without a pair stays as it was, args included",
         {run(T::text, "no code here", "kept"), run(T::text, "tail!code!", "kept")},
         {run(T::text, "no code here", "kept"), run(T::text, "tail!code!", "kept")}},
        {"split runs lose their args", {run(T::text, "!code!x", "old")}, {run(T::promocode, "x")}},
        {"text between a closing and the next opening tag is plain",
         {run(T::text, "!code!a!code!b!code!c!code!")},
         {run(T::promocode, "a"), run(T::text, "b"), run(T::promocode, "c")}},
        {"an opening tag without a closing one marks the rest",
         {run(T::text, "a!code!b!code!c!code!d")},
         {run(T::text, "a"), run(T::promocode, "b"), run(T::text, "c"), run(T::promocode, "d")}},
        {"one plain piece leaves the run as it was", {run(T::text, "!code!!code!x")}, {run(T::text, "!code!!code!x")}},
        {"empty pieces keep their numbers",
         {run(T::text, "!code!!code!x!code!y")},
         {run(T::text, "x"), run(T::promocode, "y")}},
        {"tags only", {run(T::text, "!code!!code!")}, {run(T::text, "!code!!code!")}},
        {"mixed case", {run(T::text, "!Code!x!CODE!")}, {run(T::promocode, "x")}},
    };
    for (const Case& c : cases) {
        // Splitting edits the list in place, so it works on a copy and leaves the case data as it
        // was.
        QList<TextItem> items = c.before;
        ToolsRichText::splitByPromocode(items);
        EXPECT_EQ(forms(items), forms(c.after)) << c.name;
    }
}

TEST(ToolsRichTextTest, EveryColourTagMarksItsKindInAnyCase) {
    struct Case {
        const char* tag;
        T kind;
    };
    // The closing @ is part of the tag, which keeps @GENERAL@ from matching the start of
    // @GENERAL_V2@.
    const std::vector<Case> cases{
        {"@PLAIN_1@", T::plain_1},
        {"@PLAIN_2@", T::plain_2},
        {"@BASIC_1@", T::basic_1},
        {"@BASIC_2@", T::basic_2},
        {"@BASIC_3@", T::basic_3},
        {"@DARK_1@", T::dark_1},
        {"@DARK_2@", T::dark_2},
        {"@SUPERDARK@", T::superdark},
        {"@LIGHT@", T::light},
        {"@GENERAL@", T::general},
        {"@GENERAL_V2@", T::generalV2},
        {"@SECONDARY@", T::secondary},
        {"@SECONDARY_V2@", T::secondaryV2},
        {"@TERTIARY@", T::tertiary},
        {"@GREEN@", T::green},
        {"@ERROR@", T::error},
        {"@SUCCESS@", T::success},
        {"@HINT@", T::hint},
    };
    for (const Case& c : cases) {
        for (const QString& tag : {QString::fromLatin1(c.tag), QString::fromLatin1(c.tag).toLower()}) {
            // The closing tag ends the text, so an empty piece follows it; the expected list shows
            // that no run is made from it.
            QList<TextItem> items{TextItem(QStringLiteral("a") + tag + QStringLiteral("b") + tag, T::text)};
            ToolsRichText::splitByColors(items);
            EXPECT_EQ(forms(items), forms({run(T::text, "a"), TextItem(QStringLiteral("b"), c.kind)}))
                << tag.toStdString();
        }
    }
}

TEST(ToolsRichTextTest, ColourTagsAreSplitInTheListsOrder) {
    struct Case {
        const char* text;
        QList<TextItem> runs;
    };
    // Each tag has its own pass over the list, and a pass cuts only runs that are still plain. In
    // the second case the general pass leaves "@GREEN@a", b and "c@GREEN@". The green pass then
    // reads the first as an opening tag that marks the rest, while the last yields one plain piece
    // and so keeps its tag.
    const std::vector<Case> cases{
        // general comes before green, so a green tag inside a general run stays visible...
        {"@GENERAL@a @GREEN@b@GREEN@@GENERAL@", {run(T::general, "a @GREEN@b@GREEN@")}},
        // ...while general tags inside green ones are split first and leave the green tags unpaired.
        {"@GREEN@a@GENERAL@b@GENERAL@c@GREEN@", {run(T::green, "a"), run(T::general, "b"), run(T::text, "c@GREEN@")}},
        {"@GENERAL_V2@a@GENERAL_V2@", {run(T::generalV2, "a")}},
        {"x @GREEN@y@GREEN@ z @ERROR@w@ERROR@",
         {run(T::text, "x "), run(T::green, "y"), run(T::text, " z "), run(T::error, "w")}},
        // Only ASCII letters match a tag regardless of case; a long s is no "s".
        {"@\u017FECONDARY@a@\u017FECONDARY@", {run(T::text, "@\u017FECONDARY@a@\u017FECONDARY@")}},
    };
    for (const Case& c : cases) {
        QList<TextItem> items = ToolsRichText::prepareText(QString::fromUtf8(c.text));
        ToolsRichText::splitByColors(items);
        EXPECT_EQ(forms(items), forms(c.runs)) << c.text;
    }
}

TEST(ToolsRichTextTest, HighlightsFollowTheDesignType) {
    test::TestServices services{true};
    struct Case {
        const char* preset;
        const char* theme;
        T type;
        const char* highlight; // #AARRGGBB
    };
    // A kind for which the design has no highlight gives full transparency, not an error. The same
    // kind can differ by design: hint is transparent in basic dark but #fffff1dc in classic dark.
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
    // Plain text and promo codes have no highlight in any of the three design types; a promo code
    // stands out by its text colour instead, as the next test shows.
    for (const char* preset : {"basic", "classic", "modern"}) {
        useDesign(preset, "light");
        EXPECT_EQ(ToolsRichText::highlightColor(T::text), QColor(Qt::transparent)) << preset;
        EXPECT_EQ(ToolsRichText::highlightColor(T::promocode), QColor(Qt::transparent)) << preset;
    }
}

TEST(ToolsRichTextTest, SpansTakeTheBaseColourAndPromoCodesTheGeneralOne) {
    test::TestServices services{true};
    const TextStyle style = TextStyle::make(QStringLiteral("Pragmatica"), 20, 0.4, 1, 600, 80);
    // The ß checks full Unicode upper-casing: "straße" becomes "STRASSE", one character longer, so
    // positions in the original text can't be reused in the span.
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
    // Without a style colour the base is opaque white in the designs tried here; a given colour
    // replaces it. The promo code ignores the style colour: in basic light it stays #ffff1e1e, the
    // highlight of the general kind, even when the base is #ff101010.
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
        // Must stop the test on a mismatch, because the checks below index spans 0 to 2.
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
        // A coloured kind doesn't change the text colour: the green run is drawn in the base
        // colour and carries its kind only in the span's type.
        EXPECT_EQ(argb(spans[2].color), QString::fromLatin1(c.base)) << name;
    }
}

TEST(ToolsRichTextTest, DishNamesKeepTheirPricesOnOneLine) {
    struct Case {
        const char* name;
        const char* prepared;
    };
    // A price is at most two digit groups, then one space and the ₽ sign. Only the spaces inside
    // that match become no-break, so "12 000 000 ₽" keeps its first ordinary space and "1 2 3 ₽"
    // joins just the 2 and the 3. A double space or no space before the sign means no match, and
    // several prices in one name are each handled.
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
    // With no ₽ at the end, the text must come back unchanged. No time is measured, so a quadratic
    // scan of the 1,048,576 digits would show only as a test that hardly ends.
    EXPECT_EQ(ToolsRichText::prepareDishName(digits + QStringLiteral(" 5 ")), digits + QStringLiteral(" 5 "));
    // The huge run now counts as the first digit group, so both spaces change; its length must not
    // stop the match.
    EXPECT_EQ(ToolsRichText::prepareDishName(digits + QStringLiteral(" 5 ₽")),
              digits + QStringLiteral("\u00A05\u00A0₽"));
}

} // namespace
} // namespace gs
