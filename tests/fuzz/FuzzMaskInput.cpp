// The PIN field's formatter under any sequence of edits a field could send, through the PIN's mask and
// through one with literals. Whatever is typed, pasted, selected or deleted, the field shows the mask
// filled with digits only, never longer than the mask, with the caret inside the text, and keeps
// exactly the digits it shows.
#include "support/input/MaskTextInputFormatter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Reads the input as a sequence of small choices; an exhausted input reads as zeros.
class Choices {
public:
    Choices(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool exhausted() const { return m_at >= m_size; }
    uint8_t next() { return exhausted() ? 0 : m_data[m_at++]; }
    // -1 (no selection) to a little past the text's end.
    int position(qsizetype textSize) { return next() % (static_cast<int>(textSize) + 3) - 1; }

    // Mostly digits, some letters, the mask's literals, a digit of another script and half a surrogate pair.
    QString text() {
        static const QString alphabet = QStringLiteral("0123456789012345a+7 ()-#\u0663\xd83d");
        QString text;
        for (int length = next() % 8; length > 0; --length) text += alphabet[next() % alphabet.size()];
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

void check(const QString& mask, const gs::MaskTextInputFormatter& formatter, const gs::TextEditValue& shown) {
    const QString& text = shown.text;
    QString digitsShown;
    bool ok = text.size() <= mask.size() && shown.selectionStart == shown.selectionEnd && shown.selectionStart >= 0 &&
              shown.selectionStart <= text.size();
    for (qsizetype i = 0; ok && i < text.size(); ++i) {
        if (mask[i] == u'#') {
            ok = isAsciiDigit(text[i]);
            digitsShown += text[i];
        } else {
            ok = text[i] == mask[i];
        }
    }
    if (!ok || formatter.getUnmaskedText() != digitsShown) std::abort();
}

void edit(const QString& mask, Choices& choices) {
    gs::MaskTextInputFormatter formatter(mask, {{QChar('#'), QStringLiteral("\\d")}});
    gs::TextEditValue shown{QString(), 0, 0};
    while (!choices.exhausted()) {
        const uint8_t kind = choices.next() % 8;
        if (kind == 0) {
            formatter.clear();
            shown = {QString(), 0, 0};
            continue;
        }
        // The field's value before the edit: what it shows with the user's selection, or anything
        // at all, as a field that forgot the last result would send.
        gs::TextEditValue before = shown;
        if (kind == 1) before.text = choices.text();
        before.selectionStart = choices.position(before.text.size());
        before.selectionEnd = choices.position(before.text.size());
        // The edit replaces a range of it (typing, pasting, deleting) and puts the caret after it.
        const int length = static_cast<int>(before.text.size());
        const int from = std::clamp(std::min(before.selectionStart, before.selectionEnd), 0, length);
        const int to = std::clamp(std::max(before.selectionStart, before.selectionEnd), from, length);
        gs::TextEditValue after = before;
        after.text.replace(from, to - from, choices.text());
        after.selectionStart = after.selectionEnd = choices.position(after.text.size());
        shown = formatter.formatEditUpdate(before, after);
        check(mask, formatter, shown);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const QString& mask : {QStringLiteral("####"), QStringLiteral("+7 (###) ###-##-##")}) {
        Choices choices(data, size);
        edit(mask, choices);
    }
    return 0;
}
