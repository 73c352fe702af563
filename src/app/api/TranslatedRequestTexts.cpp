/*
 * Serves the request texts by passing a key to one shared lookup, made anew on each call with
 * nothing cached here.
 */
#include "app/api/TranslatedRequestTexts.h"

#include "branding/translate/AppTranslates.h"

#include <exception>

namespace gs {

namespace {

// Only exceptions derived from std::exception lead to the built-in text; others pass through.
QString text(AppTranslates::Value value) {
    try {
        return AppTranslates::toString(value);
    } catch (const std::exception&) {
        return AppTranslates::builtIn(value);
    }
}

} // namespace

QString TranslatedRequestTexts::errorConnection() const { return text(AppTranslates::errorConnection); }

QString TranslatedRequestTexts::errorUnknown() const { return text(AppTranslates::errorUnknown); }

QString TranslatedRequestTexts::authErrorTitle() const { return text(AppTranslates::authErrorTitle); }

} // namespace gs
