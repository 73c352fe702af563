/*
 * Works out which part of the old text an edit replaced, applies the same change to the entered
 * characters, and renders those through the mask again. The entered characters carry over from one
 * edit to the next, so each result depends on the edits before it. The caret is tracked as an
 * index among the entered characters and turned into a position in the masked text while
 * rendering.
 */
#include "support/input/MaskTextInputFormatter.h"

#include <algorithm>

namespace gs {

MaskTextInputFormatter::MaskTextInputFormatter(QString mask, const std::map<QChar, QString>& filter)
    : m_mask(std::move(mask)) {
    for (const auto& [placeholder, pattern] : filter)
        m_filter.emplace(placeholder, QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    // Counts through m_filter, so the filter must be filled first; "##/##" with "#" as placeholder
    // gives 4.
    m_maskLength =
        static_cast<int>(std::count_if(m_mask.begin(), m_mask.end(), [this](QChar c) { return isPlaceholder(c); }));
}

void MaskTextInputFormatter::clear() {
    m_maskedText.clear();
    m_enteredChars.clear();
    m_lastResult.reset();
    m_lastNewValue.reset();
}

// at() throws for a character that is no placeholder, so callers test isPlaceholder first.
bool MaskTextInputFormatter::matches(QChar placeholder, QChar c) const {
    return m_filter.at(placeholder).match(QString(c)).hasMatch();
}

TextEditValue MaskTextInputFormatter::formatEditUpdate(const TextEditValue& oldValue, const TextEditValue& newValue) {
    // The field sends the same edit again when it re-applies what it was given.
    if (m_lastResult && oldValue == *m_lastResult && m_lastNewValue && newValue == *m_lastNewValue) return oldValue;
    // An empty old text means the field starts afresh, so characters remembered from before must
    // not come back.
    if (oldValue.text.isEmpty()) m_enteredChars.clear();
    m_lastNewValue = newValue;
    m_lastResult = format(oldValue, newValue);
    return *m_lastResult;
}

TextEditValue MaskTextInputFormatter::format(const TextEditValue& oldValue, const TextEditValue& newValue) {
    if (m_mask.isEmpty()) {
        m_maskedText = newValue.text;
        m_enteredChars = newValue.text;
        return newValue;
    }

    // Which part of the text the edit replaced, and with what.
    const bool bothValid = oldValue.isSelectionValid() && newValue.isSelectionValid();
    // With mask "##/##", backspace in "12/3" with the caret at 4 gives diff -1, so removed is 1,
    // changeStart 3 and replaceLength 1. Typing 4 there instead gives added 1, changeStart 4 and
    // changeEnd 5. If the new selection is invalid, the whole old text counts as replaced.
    const int selStart = bothValid ? oldValue.selectionStart : 0;
    const int selLength = bothValid                     ? oldValue.selectionEnd - oldValue.selectionStart
                          : newValue.isSelectionValid() ? 0
                                                        : static_cast<int>(oldValue.text.size());
    const int diff = static_cast<int>(newValue.text.size()) - (static_cast<int>(oldValue.text.size()) - selLength);
    const int removed = diff < 0 ? -diff : 0;
    const int added = diff > 0 ? diff : 0;
    const int changeStart = std::max(0, selStart - removed);
    const int changeEnd = std::max(0, changeStart + added);
    const int replaceLength = selLength + removed;

    // The same range among the entered characters, which hold no literals.
    const int enteredBefore = static_cast<int>(m_enteredChars.size());
    int remaining = enteredBefore;
    int resStart = 0;
    int resLength = 0;
    const int bound = std::min(changeStart + replaceLength, static_cast<int>(m_mask.size()));
    // For that backspace, positions 0 and 1 raise resStart to 2, the literal at 2 is skipped and
    // position 3 raises resLength to 1, so "123" loses its last character.
    for (int i = 0; i < bound && remaining > 0; ++i) {
        if (!isPlaceholder(m_mask[i])) continue;
        --remaining;
        (i < changeStart ? resStart : resLength) += 1;
    }

    const QString replacement = newValue.text.mid(changeStart, changeEnd - changeStart);
    int target = resStart;
    if (resLength > 0) m_enteredChars.remove(resStart, resLength);
    if (!replacement.isEmpty()) {
        m_enteredChars.insert(resStart, replacement);
        target += static_cast<int>(replacement.size());
    }

    // A pasted value that repeats the mask's leading literals is not doubled.
    if (enteredBefore == 0 && m_enteredChars.size() > 1) {
        // Pasting "+1 234" into the mask "+1 ###" leaves "234". Single typed characters are exempt
        // through the size test above.
        for (int i = 0; i < m_mask.size() && !isPlaceholder(m_mask[i]) && !m_enteredChars.isEmpty(); ++i)
            if (m_mask[i] == m_enteredChars[0]) m_enteredChars.remove(0, 1);
    }

    m_maskedText.clear();
    int cursor = -1;
    int trailing = 0;
    int t = 0;
    for (int p = 0; p < m_mask.size(); ++p) {
        const QChar maskChar = m_mask[p];
        if (isPlaceholder(maskChar)) {
            // Characters the placeholder rejects are dropped for good; target steps back with each
            // one up to the caret.
            while (t < m_enteredChars.size() && !matches(maskChar, m_enteredChars[t])) {
                m_enteredChars.remove(t, 1);
                if (t <= target) --target;
            }
            if (t < m_enteredChars.size()) {
                m_maskedText += m_enteredChars[t];
                // Subtracting trailing puts the caret before the literals that precede this
                // character.
                if (t == target && cursor == -1) cursor = p - trailing;
                trailing = 0;
                ++t;
                continue;
            }
        }
        // A placeholder gets here only when the entered characters have run out, so whatever is
        // appended below is a literal.
        const bool usedUp = t == m_enteredChars.size();
        if (t == target && cursor == -1 && usedUp) cursor = p;
        if (usedUp) break;
        m_maskedText += maskChar;
        ++trailing;
    }
    // Literals with no entered character after them are cut: "12x" in "##/##" renders "12/", loses
    // the x and ends as "12" with the caret at 2.
    m_maskedText.chop(trailing);
    cursor -= trailing;
    if (m_enteredChars.size() > m_maskLength) m_enteredChars.truncate(m_maskLength);

    const int caret = cursor < 0 ? static_cast<int>(m_maskedText.size()) : cursor;
    return TextEditValue{m_maskedText, caret, caret};
}

} // namespace gs
