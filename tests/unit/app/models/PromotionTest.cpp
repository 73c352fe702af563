/*
 * Checks how a promotion's name, with its colour marks, promo codes, hidden sections and line
 * breaks, is split into typed text runs. itemsOf builds a Promotion with only a name set and asks
 * it for the runs, and forms turns actual and expected runs into text so that both sides are
 * compared as string lists. One test walks a table of short names; the other feeds a very long
 * name to show that splitting does not stop early.
 */
#include "app/models/Promotion.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

using T = TextItemType;

TextItem run(T type, const char* text) { return TextItem(QString::fromUtf8(text), type); }

// Text forms, so a failure shows every run with its type.
QStringList forms(const QList<TextItem>& items) {
    QStringList out;
    for (const TextItem& item : items) out << item.toString();
    return out;
}

// A maxLines of 0 or below means no limit, as the table shows with 0 and -1. A limit above the
// number of lines leaves the name whole.
QList<TextItem> itemsOf(const char* name, int maxLines = 0) {
    Promotion promotion;
    promotion.name = QString::fromUtf8(name);
    return promotion.getNameTextItems(maxLines);
}

// Marks do not nest: the outer pair wins and the marks inside it stay as text. An unclosed mark
// types the rest of the name, but a mark with nothing after it is kept as text, as in
// "Offer@GREEN@".
TEST(PromotionTest, NamesTurnIntoRunsOfTextPromoCodesAndColourMarks) {
    struct Case {
        const char* name;
        int maxLines;
        QList<TextItem> runs;
    };
    // Order of the steps matters. A literal \n or /n becomes a line break before lines are
    // counted, so a limit of 1 cuts "a\nb/nc" to "a". The limit is applied before hidden sections
    // go, so a cut that loses the closing "!hide!" leaves the opening one visible. Hiding runs
    // from the first "!hide!" to the last, which is why B vanishes too.
    const std::vector<Case> cases{
        {"Big @GENERAL@sale@GENERAL@ today",
         0,
         {run(T::text, "Big "), run(T::general, "sale"), run(T::text, " today")}},
        {"@general@All@GENERAL@", 0, {run(T::general, "All")}},
        {"Price @GREEN@only", 0, {run(T::text, "Price "), run(T::green, "only")}},
        {"Offer@GREEN@", 0, {run(T::text, "Offer@GREEN@")}},
        {"@GREEN@@GREEN@", 0, {run(T::text, "@GREEN@@GREEN@")}},
        {"@GREEN@", 0, {run(T::text, "@GREEN@")}},
        {"", 0, {run(T::text, "")}},
        {"!code!PIZZA!code! Two for one", 0, {run(T::promocode, "PIZZA"), run(T::text, " \nTwo for one")}},
        {"Hello !code!!code!world", 0, {run(T::text, "Hello world")}},
        {" !code!!code! \t Hi", 0, {run(T::text, "Hi")}},
        {"A!hide!x!hide!B!hide!y!hide!C", 0, {run(T::text, "AC")}},
        {"Use !code!@GREEN@X@GREEN@!code! now",
         0,
         {run(T::text, "Use "), run(T::promocode, "@GREEN@X@GREEN@"), run(T::text, " now")}},
        {"@PLAIN_1@a @GREEN@b@GREEN@@PLAIN_1@", 0, {run(T::plain_1, "a @GREEN@b@GREEN@")}},
        {"one\ntwo\nthree", 2, {run(T::text, "one\ntwo")}},
        {"one\ntwo !hide!x\ny!hide! three", 2, {run(T::text, "one\ntwo !hide!x")}},
        {"one\ntwo !hide!x\ny!hide! three", 0, {run(T::text, "one\ntwo  three")}},
        {"one\ntwo\nthree", -1, {run(T::text, "one\ntwo\nthree")}},
        {"one\ntwo", 5, {run(T::text, "one\ntwo")}},
        {"a\\nb/nc", 0, {run(T::text, "a\nb\nc")}},
        {"a\\nb/nc", 1, {run(T::text, "a")}},
        {"  \t\nHello", 0, {run(T::text, "Hello")}},
        // The break after a leading code follows the last "!code! " of the first line.
        {"!code!A!code! and !code!B!code! rest",
         0,
         {run(T::promocode, "A"), run(T::text, " and "), run(T::promocode, "B"), run(T::text, " \nrest")}},
        {"!code!A!code!\n!code!B!code! x",
         0,
         {run(T::promocode, "A"), run(T::text, "\n"), run(T::promocode, "B"), run(T::text, " x")}},
        {"!code!A!code!x", 0, {run(T::promocode, "A"), run(T::text, "x")}},
        {"Take !code!A!code! now", 0, {run(T::text, "Take "), run(T::promocode, "A"), run(T::text, " now")}},
        // The line break is case-sensitive, the split is not.
        {"!CODE!x!CODE! y", 0, {run(T::promocode, "x"), run(T::text, " y")}},
        {"Code !code!ABC", 0, {run(T::text, "Code "), run(T::promocode, "ABC")}},
        {"!code!S!code! @SECONDARY@-20%@SECONDARY@",
         0,
         {run(T::promocode, "S"), run(T::text, " \n"), run(T::secondary, "-20%")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(forms(itemsOf(c.name, c.maxLines)), forms(c.runs)) << c.name << " / " << c.maxLines;
}

TEST(PromotionTest, AMegabyteNameIsSplitWhole) {
    // About a megabyte: 40 000 marked words behind a leading code, then a long hidden section.
    QString name = QStringLiteral("!code!GO!code! ");
    for (int i = 0; i < 40000; ++i) name += QStringLiteral("@GREEN@w@GREEN@.");
    name += QStringLiteral("!hide!") + QString(400000, QChar(u'x')) + QStringLiteral("!hide!end");
    Promotion promotion;
    promotion.name = name;

    const QList<TextItem> items = promotion.getNameTextItems(0);

    // The leading code gives two runs, "GO" and " \n". Each of the 40 000 words then adds a green
    // "w" and a plain ".". The hidden section leaves no run of its own, so "end" joins the last
    // "." as ".end".
    ASSERT_EQ(items.size(), 2 + 2 * 40000);
    EXPECT_EQ(items.front(), run(T::promocode, "GO"));
    EXPECT_EQ(items[1], run(T::text, " \n"));
    EXPECT_EQ(items[2], run(T::green, "w"));
    EXPECT_EQ(items.back(), run(T::text, ".end"));
}

} // namespace
} // namespace gs
