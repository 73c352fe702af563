/*
 * Checks how marked-up text becomes typed runs. prepareText cuts the hidden part and returns a
 * list with one text run, and splitByPromocode and splitByColors then rewrite such a list in
 * place, replacing a text run by the pieces between its tags. The tables give text or runs going
 * in and the runs expected back, and both sides are compared through toString().
 */
#include "app/models/TextMarkup.h"

#include <gtest/gtest.h>

#include <vector>

namespace gs {
namespace {

using T = TextItemType;

// Builds a run from UTF-8 literals, so a case may hold letters outside ASCII, such as the long s
// below. Without args the run gets an empty string for them.
TextItem run(T type, const char* text, const char* args = "") {
    return TextItem(QString::fromUtf8(text), type, QString::fromUtf8(args));
}

// Lists are compared by their printed form, so a difference between two runs is noticed only as
// far as toString() shows it.
QStringList forms(const QList<TextItem>& items) {
    QStringList out;
    for (const TextItem& item : items) out << item.toString();
    return out;
}

// The cut is greedy: in "A!hide!x!hide!B!hide!y!hide!C" the B between two hidden parts goes as
// well, which leaves "AC". It needs two whole markers in the exact case, and it crosses line
// breaks. A backslash followed by an n in the text becomes a real line break.
TEST(TextMarkupTest, PrepareTextCutsFromTheFirstHideMarkerToTheLast) {
    struct Case {
        const char* text;
        const char* prepared;
    };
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
    // The result is one text run even for an empty text, not an empty list.
    for (const Case& c : cases)
        EXPECT_EQ(forms(TextMarkup::prepareText(QString::fromUtf8(c.text))), forms({run(T::text, c.prepared)}))
            << c.text;
}

// A run is cut at each tag and the pieces are numbered from 0: even ones are plain, odd ones are
// promo codes. Empty pieces are left out but still count, so "!code!!code!x!code!y" gives "", "",
// "x", "y", where x is number 2 and plain, and y is number 3 and a code. If the only piece left is
// plain, the run stays untouched with its tags.
TEST(TextMarkupTest, SplittingTouchesOnlyTextRunsThatHoldAPair) {
    struct Case {
        const char* name;
        QList<TextItem> before;
        QList<TextItem> after;
    };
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
        // The split changes the list it is given, so it works on a copy and the case stays
        // constant.
        QList<TextItem> items = c.before;
        TextMarkup::splitByPromocode(items);
        EXPECT_EQ(forms(items), forms(c.after)) << c.name;
    }
}

// Each tag pair turns the text inside it into a run of its own kind, while the text before it
// stays plain. The empty piece after the closing tag must not leave a run behind.
TEST(TextMarkupTest, EveryColourTagMarksItsKindInAnyCase) {
    struct Case {
        const char* tag;
        T kind;
    };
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
        // Tags are tried as listed and in lower case, since matching ignores the case of ASCII
        // letters.
        for (const QString& tag : {QString::fromLatin1(c.tag), QString::fromLatin1(c.tag).toLower()}) {
            QList<TextItem> items{TextItem(QStringLiteral("a") + tag + QStringLiteral("b") + tag, T::text)};
            TextMarkup::splitByColors(items);
            EXPECT_EQ(forms(items), forms({run(T::text, "a"), TextItem(QStringLiteral("b"), c.kind)}))
                << tag.toStdString();
        }
    }
}

// The tags are handled one after another over the whole list, and a run that already has a kind is
// not split again. The result of nested tags therefore depends on which tag comes first, and
// reordering them changes what the guest sees.
TEST(TextMarkupTest, ColourTagsAreSplitInTheListsOrder) {
    struct Case {
        const char* text;
        QList<TextItem> runs;
    };
    // In the second case the general pass leaves "@GREEN@a", a general "b" and "c@GREEN@". The
    // green pass then sees each text run alone: the first becomes a green "a", while the other has
    // just one plain piece and keeps its visible tag.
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
        QList<TextItem> items = TextMarkup::prepareText(QString::fromUtf8(c.text));
        TextMarkup::splitByColors(items);
        EXPECT_EQ(forms(items), forms(c.runs)) << c.text;
    }
}

} // namespace
} // namespace gs
