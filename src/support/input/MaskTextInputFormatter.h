#pragma once

#include <QChar>
#include <QRegularExpression>
#include <QString>

#include <map>
#include <optional>

namespace gs {

// A field's text with its selection; a selection with a negative end is invalid.
struct TextEditValue {
    QString text;
    int selectionStart = -1;
    int selectionEnd = -1;

    bool isSelectionValid() const { return selectionStart >= 0 && selectionEnd >= 0; }
    bool operator==(const TextEditValue&) const = default;
};

// Sits between a text field and its edits: keeps the characters really entered and renders them
// through a mask whose placeholders accept only characters matching their own pattern.
class MaskTextInputFormatter {
public:
    // `filter` maps each placeholder of `mask` to a pattern one character must match ("#" -> "\\d").
    MaskTextInputFormatter(QString mask, const std::map<QChar, QString>& filter);

    void clear();
    QString getUnmaskedText() const { return m_enteredChars; }
    const QString& maskedText() const { return m_maskedText; }

    // The field's hook: the value the field shows after the edit from `oldValue` to `newValue`.
    TextEditValue formatEditUpdate(const TextEditValue& oldValue, const TextEditValue& newValue);

private:
    TextEditValue format(const TextEditValue& oldValue, const TextEditValue& newValue);
    bool isPlaceholder(QChar c) const { return m_filter.count(c) > 0; }
    bool matches(QChar placeholder, QChar c) const;

    QString m_mask;
    std::map<QChar, QRegularExpression> m_filter;
    int m_maskLength = 0;
    QString m_enteredChars; // one entry per character, without literals
    QString m_maskedText;
    std::optional<TextEditValue> m_lastResult;
    std::optional<TextEditValue> m_lastNewValue;
};

} // namespace gs
