/*
 * Composes the error's text once, at construction, so what() only hands out a pointer.
 */
#include "platform/rest/RequestException.h"

namespace gs {

// m_text is built from the members because the parameters are already moved from; it must stay
// declared after them.
RequestException::RequestException(HttpResponse response, QString displayText, std::optional<QString> key)
    : m_response(std::move(response)), m_displayText(std::move(displayText)), m_key(std::move(key)),
      m_text((QStringLiteral("RequestException displayText[") + m_displayText + QStringLiteral("] key[") +
              m_key.value_or(QStringLiteral("null")) + QLatin1Char(']'))
                 .toStdString()) {}

} // namespace gs
