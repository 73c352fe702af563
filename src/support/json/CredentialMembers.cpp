/*
 * Hides credential values in two forms of JSON, the parsed tree and raw text that may not parse,
 * using one list of names and one mask. The tree is walked recursively; the text is searched for
 * quoted keys, and a small scanner finds where each value ends.
 */
#include "support/json/CredentialMembers.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>

namespace gs {

namespace {

// The names are joined into a regular expression unescaped, so a new one must hold no special
// pattern characters.
constexpr std::array<const char*, 5> kCredentialMembers{"password", "access_token", "refresh_token", "settings_pin",
                                                        "click_house_password"};

// Where a text value that starts with its opening quote at `from` ends (past its closing quote).
qsizetype endOfString(const QString& text, qsizetype from) {
    for (qsizetype i = from + 1; i < text.size(); ++i) {
        // A backslash also skips the character after it, so an escaped quote does not end the
        // text.
        if (text[i] == QLatin1Char('\\'))
            ++i;
        else if (text[i] == QLatin1Char('"'))
            return i + 1;
    }
    return text.size();
}

// Where a value starting at `from` ends: strings and brackets are followed, so a nested closing
// bracket or a comma inside a text does not end it early.
qsizetype endOfValue(const QString& text, qsizetype from) {
    if (from >= text.size()) return from;
    const QChar first = text[from];
    if (first == QLatin1Char('"')) return endOfString(text, from);
    if (first == QLatin1Char('{') || first == QLatin1Char('[')) {
        // Both bracket kinds share one counter; whether they pair up is not checked, as the text
        // may be broken.
        qsizetype depth = 0;
        for (qsizetype i = from; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('"'))
                i = endOfString(text, i) - 1;
            else if (c == QLatin1Char('{') || c == QLatin1Char('['))
                ++depth;
            else if ((c == QLatin1Char('}') || c == QLatin1Char(']')) && --depth == 0)
                return i + 1;
        }
        return text.size();
    }
    qsizetype i = from;
    while (i < text.size() && !text[i].isSpace() && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('}') &&
           text[i] != QLatin1Char(']'))
        ++i;
    return i;
}

} // namespace

// The whole key must match, including case.
bool isCredentialMember(const std::string& key) {
    return std::any_of(kCredentialMembers.begin(), kCredentialMembers.end(),
                       [&](const char* member) { return key == member; });
}

bool maskCredentialMembers(Json& value) {
    bool changed = false;
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            if (isCredentialMember(key)) {
                // Replaces a value of any type, so an object or array under such a key vanishes
                // whole.
                member = kCredentialMask;
                changed = true;
            } else {
                // The recursive call stands left of || so that it runs even when changed is
                // already true; the other way round, later members would stay unmasked.
                changed = maskCredentialMembers(member) || changed;
            }
        }
    } else if (value.is_array()) {
        for (auto& element : value) changed = maskCredentialMembers(element) || changed;
    }
    return changed;
}

QString maskCredentialsInText(const QString& text) {
    static const QRegularExpression key = [] {
        QStringList names;
        for (const char* member : kCredentialMembers) names << QString::fromLatin1(member);
        return QRegularExpression(QStringLiteral("\"(") + names.join(QLatin1Char('|')) +
                                  QStringLiteral(")\"\\s*:\\s*"));
    }();
    const QString mask = QLatin1Char('"') + QLatin1String(kCredentialMask) + QLatin1Char('"');
    QString masked;
    qsizetype copied = 0;
    for (auto it = key.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        // In {"password":{"password":1}} the first value runs to its closing bracket, so the inner
        // key, which starts before `copied`, is skipped.
        if (match.capturedStart() < copied) continue; // inside a value already masked
        const qsizetype valueStart = match.capturedEnd();
        // Copies the text since the last value, including this key and its colon. The result gets
        // a quoted mask even for a bare value: {"password": 12, "a": 1} becomes {"password":
        // "******", "a": 1}.
        masked += QStringView(text).mid(copied, valueStart - copied);
        masked += mask;
        copied = endOfValue(text, valueStart);
    }
    masked += QStringView(text).mid(copied);
    return masked;
}

} // namespace gs
