#pragma once

#include <QCoroTask>
#include <QString>

#include <map>
#include <optional>

namespace gs {

// The translation service: a language and a map of key to text (nothing fills the map yet).
class Translate {
public:
    explicit Translate(QString language) : m_language(std::move(language)) {}

    // Reads the packaged translation file; a missing or broken file fails start-up.
    QCoro::Task<void> init();
    std::optional<QString> getTranslate(const QString& key) const;
    const QString& language() const { return m_language; }

private:
    QString m_language;
    std::map<QString, QString> m_translations;
};

} // namespace gs
