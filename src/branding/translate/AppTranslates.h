#pragma once

#include "branding/translate/AppTranslateKeys.h"

#include <QString>

#include <initializer_list>
#include <vector>

namespace gs {

// Every user-facing text: a key (the value's name) and a built-in Russian text, both from a row of
// assets/translate.txt. "%s" marks where the caller puts a value.
class AppTranslates : public AppTranslateKeys {
public:
    static const std::vector<Value>& values();
    static QString key(Value value);
    static QString builtIn(Value value);

    // In the language of Translate: the build config's texts model, then the translation file, then the
    // built-in text; looked up on every call.
    static QString toString(Value value);
    // toString(), upper-cased when the current design config asks for it.
    static QString toUpperCaseIfDefault(Value value);
    // toString() with its "%s" placeholders filled in order; placeholders without a value stay, and
    // an inserted value is never searched for placeholders itself.
    static QString withValues(Value value, std::initializer_list<QString> inserted);

    // The form for a whole count: 0, 1 and 2 take their own forms, every other count the plural category
    // of its absolute value in `language`: Russian one, few or many; any other language one or other.
    static QString plural(qint64 count, const QString& few, const QString& many, const QString& one,
                          const QString& other, const QString& two, const QString& zero,
                          const QString& language = QStringLiteral("ru"));
    // The word for bonus points after `count`, from the pluralBonus… texts, by the rules of Translate's language.
    static QString pluralBonus(qint64 count);
};

} // namespace gs
