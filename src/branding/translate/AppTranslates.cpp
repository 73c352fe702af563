/*
 * Turns a text's enumerator into the words shown to a guest. The enumerator is an index into one
 * static table, whose row gives the key; toString() tries that key in the build config, then in
 * the translation file, and falls back on the row's own text. Upper-casing, placeholder filling
 * and the bonus word all start from that lookup, which needs Translate and
 * ServiceLumoraBuildConfig in the service registry.
 */
#include "branding/translate/AppTranslates.h"

#include "branding/services/DesignHelpers.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "branding/translate/Translate.h"
#include "support/di/ServiceRegistry.h"

namespace gs {

namespace {

struct Entry {
    const char* key;
    const char16_t* text;
};

// Generated with AppTranslates::Value from the same rows, so in its order.
const Entry kEntries[] = {
#include "branding/translate/AppTranslateTexts.inc"
};

// The value is used as an index without a bounds check, so it must be one of the enumerators
// generated from the rows.
const Entry& entry(AppTranslates::Value value) { return kEntries[static_cast<size_t>(value)]; }

} // namespace

const std::vector<AppTranslates::Value>& AppTranslates::values() {
    static const std::vector<Value> all = [] {
        std::vector<Value> list;
        for (size_t i = 0; i < std::size(kEntries); ++i) list.push_back(static_cast<Value>(i));
        return list;
    }();
    return all;
}

QString AppTranslates::key(Value value) { return QString::fromLatin1(entry(value).key); }

QString AppTranslates::builtIn(Value value) { return QString::fromUtf16(entry(value).text); }

QString AppTranslates::toString(Value value) {
    const QString k = key(value);
    const auto translate = service<Translate>();
    // An empty text in the build config counts as absent and lets the translation file answer.
    if (const auto text = service<ServiceLumoraBuildConfig>()->getBuildConfig().getTranslate(k, translate->language());
        text && !text->isEmpty())
        return *text;
    if (const auto text = translate->getTranslate(k)) return *text;
    return builtIn(value);
}

QString AppTranslates::toUpperCaseIfDefault(Value value) { return gs::toUpperCaseIfDefault(toString(value)); }

QString AppTranslates::withValues(Value value, std::initializer_list<QString> inserted) {
    QString text = toString(value);
    qsizetype from = 0;
    for (const QString& next : inserted) {
        // With "%s of %s" and the values "a%s" and "b", the second search starts at 3, past the
        // inserted text, and the result is "a%s of b".
        const qsizetype at = text.indexOf(QLatin1String("%s"), from);
        if (at < 0) break;
        text.replace(at, 2, next);
        from = at + next.size();
    }
    return text;
}

QString AppTranslates::plural(qint64 count, const QString& few, const QString& many, const QString& one,
                              const QString& other, const QString& two, const QString& zero, const QString& language) {
    // These three counts leave before any language rule, so 2 takes its own form rather than the
    // Russian few.
    if (count == 0) return zero;
    if (count == 1) return one;
    if (count == 2) return two;
    // Unsigned, so the lowest qint64 has an absolute value too.
    const quint64 n = count < 0 ? 0 - static_cast<quint64>(count) : static_cast<quint64>(count);
    // Russian gives "other" to fractions only, never to a whole count; English and most languages
    // written in Latin letters give it to every count but one.
    if (language != QLatin1String("ru")) return n == 1 ? one : other;
    // The last two digits single out the teens: 21 gives one and 22 few, but 11 and 112 give many.
    const quint64 lastDigit = n % 10;
    const quint64 lastTwo = n % 100;
    if (lastDigit == 1 && lastTwo != 11) return one;
    if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14)) return few;
    return many;
}

QString AppTranslates::pluralBonus(qint64 count) {
    // The forms go in alphabetical order of their names and share one type, so a swapped pair
    // would still compile.
    return plural(count, toString(pluralBonusFew), toString(pluralBonusMany), toString(pluralBonusOne),
                  toString(pluralBonusOther), toString(pluralBonusTwo), toString(pluralBonusZero),
                  service<Translate>()->language());
}

} // namespace gs
