/*
 * Drives an input mask the way a text field would and checks the shown text, the caret and the
 * bare entered characters. The helper field builds the raw result of an edit, passes it to the
 * formatter together with the previously shown value, and keeps the answer as the next old value.
 * The formatter carries state from edit to edit, so edits must reach it in sequence and each case
 * starts with a new field.
 */
#include "support/input/MaskTextInputFormatter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace gs {
namespace {

// A text field that hands every edit to the formatter and shows what comes back.
class Field {
public:
    // Only '#' is a placeholder, filled by a character matching \d. Other mask characters, even
    // digits such as the 7 in "+7 ###-##", are literals.
    explicit Field(QString mask) : m_formatter(std::move(mask), {{QChar('#'), QStringLiteral("\\d")}}) {}

    // Replaces the selection (or inserts at the caret) with `text`, as typing or pasting does.
    void type(const QString& text) {
        // Taking the minimum and maximum lets a selection made backwards, with its end before its
        // start, work like a forward one.
        const int start = std::min(m_value.selectionStart, m_value.selectionEnd);
        const int end = std::max(m_value.selectionStart, m_value.selectionEnd);
        QString next = m_value.text;
        next.replace(start, end - start, text);
        // The caret goes behind the inserted text as if all of it were accepted. For "5" typed
        // after "1234" that is 5, and the formatter has to pull it back to 4.
        const int caret = start + static_cast<int>(text.size());
        edit({next, caret, caret});
    }
    // Backspace: the character before the caret.
    void backspace() {
        // Looks at the selection start alone, so a case that deletes a range uses type("")
        // instead.
        const int caret = m_value.selectionStart;
        if (caret == 0) return;
        edit({QString(m_value.text).remove(caret - 1, 1), caret - 1, caret - 1});
    }
    void select(int start, int end) { m_value.selectionStart = start, m_value.selectionEnd = end; }
    void edit(const TextEditValue& next) { m_value = m_formatter.formatEditUpdate(m_value, next); }

    const TextEditValue& value() const { return m_value; }
    MaskTextInputFormatter& formatter() { return m_formatter; }

private:
    MaskTextInputFormatter m_formatter;
    TextEditValue m_value{QString(), 0, 0};
};

TEST(MaskTextInputFormatter, RendersEditsThroughThePinMask) {
    // Each case runs its edits on an empty "####" field. The interesting one is a digit typed into
    // a full field: "1234" with the caret at 1 becomes "17234", the mask keeps four digits, and
    // the last one falls off, giving "1723" with the caret at 2.
    const struct {
        const char* case_;
        std::function<void(Field&)> edits;
        const char* text;
        int caret;
    } cases[] = {
        {"a letter between digits is dropped",
         [](Field& f) {
             for (const char* c : {"1", "2", "a", "3"}) f.type(QString::fromLatin1(c));
         },
         "123", 3},
        {"a letter alone leaves the field empty", [](Field& f) { f.type("x"); }, "", 0},
        {"a fifth digit is refused",
         [](Field& f) {
             f.type("1234");
             f.type("5");
         },
         "1234", 4},
        {"five pasted digits keep the first four", [](Field& f) { f.type("12345"); }, "1234", 4},
        {"a paste of digits and letters keeps the digits", [](Field& f) { f.type("1a2-b3"); }, "123", 3},
        {"deleting the second digit",
         [](Field& f) {
             f.type("1234");
             f.select(2, 2);
             f.backspace();
         },
         "134", 1},
        {"typing over a selection replaces it",
         [](Field& f) {
             f.type("1234");
             f.select(1, 3);
             f.type("9");
         },
         "194", 2},
        {"a digit typed in the middle of a full field is refused at the end",
         [](Field& f) {
             f.type("1234");
             f.select(1, 1);
             f.type("7");
         },
         "1723", 2},
        {"deleting everything empties the field",
         [](Field& f) {
             f.type("12");
             f.select(0, 2);
             f.type("");
         },
         "", 0},
        {"an edit without a selection replaces the whole text",
         [](Field& f) {
             // A selection of -1 means that the edit carries no caret. The text is taken as a
             // whole replacement and the caret is put at its end.
             f.edit({"56", -1, -1});
         },
         "56", 2},
    };
    for (const auto& c : cases) {
        Field field(QStringLiteral("####"));
        c.edits(field);
        EXPECT_EQ(field.value().text, QString::fromUtf8(c.text)) << c.case_;
        EXPECT_EQ(field.value().selectionStart, c.caret) << c.case_;
        EXPECT_EQ(field.value().selectionEnd, c.caret) << c.case_;
        // This mask has no literals, so the unmasked text must equal the shown text.
        EXPECT_EQ(field.formatter().getUnmaskedText(), QString::fromUtf8(c.text)) << c.case_;
    }
}

TEST(MaskTextInputFormatter, TheSameEditSentAgainReturnsTheOldValueUnchanged) {
    MaskTextInputFormatter formatter(QStringLiteral("####"), {{QChar('#'), QStringLiteral("\\d")}});
    const TextEditValue empty{QString(), 0, 0};
    const TextEditValue typed{QStringLiteral("1a"), 2, 2};
    const TextEditValue shown = formatter.formatEditUpdate(empty, typed);
    EXPECT_EQ(shown, (TextEditValue{QStringLiteral("1"), 1, 1}));
    // The typed value still holds the rejected letter and caret 2. Sending it again must give back
    // the old value, "1" with caret 1, and must not enter the digit a second time.
    EXPECT_EQ(formatter.formatEditUpdate(shown, typed), shown);
    EXPECT_EQ(formatter.getUnmaskedText(), "1");
}

// Literals appear only once a character follows them: three digits give "+7 123" without the dash,
// five give "+7 123-45". In the paste "+7123" the 7 would match \d, but it is consumed as the
// literal, so the unmasked text is "123" and not "7123".
TEST(MaskTextInputFormatter, LiteralsAreShownBetweenEnteredCharactersAndNotDoubledByAPaste) {
    const struct {
        const char* case_;
        const char* typed;
        const char* text;
        const char* unmasked;
    } cases[] = {
        {"one digit after the leading literals", "5", "+7 5", "5"},
        {"a paste that repeats the literals", "+7123", "+7 123", "123"},
        {"literals inside the mask, none after the last digit", "12345", "+7 123-45", "12345"},
    };
    for (const auto& c : cases) {
        Field field(QStringLiteral("+7 ###-##"));
        field.type(QString::fromUtf8(c.typed));
        EXPECT_EQ(field.value().text, QString::fromUtf8(c.text)) << c.case_;
        EXPECT_EQ(field.value().selectionStart, field.value().text.size()) << c.case_;
        EXPECT_EQ(field.formatter().getUnmaskedText(), QString::fromUtf8(c.unmasked)) << c.case_;
    }
}

// Clearing acts on the formatter alone; the field's own value is not touched, so the checks ask
// the formatter.
TEST(MaskTextInputFormatter, ClearForgetsTheEnteredCharacters) {
    Field field(QStringLiteral("####"));
    field.type("42");
    field.formatter().clear();
    EXPECT_EQ(field.formatter().getUnmaskedText(), "");
    EXPECT_EQ(field.formatter().maskedText(), "");
}

} // namespace
} // namespace gs
