/*
 * Settles the language of the texts and keeps that language's column as a map from key to text.
 * init() reads the file and hands it to use(), which must choose the language before it refills
 * the map; until then lookups find nothing.
 */
#include "branding/translate/Translate.h"

#include "support/logger/Log.h"
#include "support/translator/TranslatorService.h"

#include <algorithm>

namespace gs {

namespace {

// One row with a cell for the language is enough, even if that cell is empty.
bool hasColumn(const ReadTranslateFileResult& file, const QString& language) {
    return std::any_of(file.rows.begin(), file.rows.end(), [&](const TranslateRow& row) {
        return std::any_of(row.texts.begin(), row.texts.end(),
                           [&](const auto& cell) { return cell.first == language; });
    });
}

} // namespace

QCoro::Task<void> Translate::init() { use(co_await TranslatorService().readTranslate()); }

void Translate::use(const ReadTranslateFileResult& file) {
    m_language = m_requested;
    // The fallback needs no column, as built-in texts exist for it.
    if (m_requested != m_fallback && !hasColumn(file, m_requested)) {
        logW(QStringLiteral("Язык [") + m_requested + QStringLiteral("] не найден в файле переводов, тексты на [") +
             m_fallback + QLatin1Char(']'));
        m_language = m_fallback;
    }
    m_translations.clear();
    // When a key repeats, its last non-empty text stays.
    for (const TranslateRow& row : file.rows)
        for (const auto& [column, text] : row.texts)
            if (column == m_language && !text.isEmpty()) m_translations.insert_or_assign(row.key, text);
    logI(QStringLiteral("Тексты на языке [") + m_language + QStringLiteral("] переводов[") +
         QString::number(m_translations.size()) + QLatin1Char(']'));
}

std::optional<QString> Translate::getTranslate(const QString& key) const {
    const auto it = m_translations.find(key);
    return it == m_translations.end() ? std::nullopt : std::optional<QString>(it->second);
}

} // namespace gs
