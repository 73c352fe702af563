#include "branding/translate/Translate.h"

#include "support/translator/TranslatorService.h"

namespace gs {

QCoro::Task<void> Translate::init() { co_await TranslatorService().readTranslate(); }

std::optional<QString> Translate::getTranslate(const QString& key) const {
    const auto it = m_translations.find(key);
    return it == m_translations.end() ? std::nullopt : std::optional<QString>(it->second);
}

} // namespace gs
