#pragma once

#include "support/translator/ReadTranslateFileResult.h"

#include <QCoroTask>
#include <QString>

#include <map>
#include <optional>

namespace gs {

// The language of the guest texts and that language's column of the translation file.
class Translate {
public:
    // `language` as the installation asks for it; `fallback` is the language of the built-in texts.
    Translate(QString language, QString fallback)
        : m_requested(std::move(language)), m_language(fallback), m_fallback(std::move(fallback)) {}

    // Reads the packaged translation file; a missing or broken file fails start-up.
    QCoro::Task<void> init();
    // Takes the requested language's column of `file`, or the fallback's when the file has none.
    void use(const ReadTranslateFileResult& file);

    // The chosen language's text of `key`; none when its cell is missing or empty.
    std::optional<QString> getTranslate(const QString& key) const;
    // The fallback until a translation file offers the requested language.
    const QString& language() const { return m_language; }

private:
    QString m_requested;
    QString m_language;
    QString m_fallback;
    std::map<QString, QString> m_translations;
};

} // namespace gs
