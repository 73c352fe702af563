#pragma once

#include "platform/HttpResponse.h"

#include <exception>
#include <optional>
#include <string>

namespace gs {

// A server's error answer, with the text for the user and the error key.
class RequestException : public std::exception {
public:
    RequestException(HttpResponse response, QString displayText, std::optional<QString> key);

    const HttpResponse& response() const { return m_response; }
    const QString& displayText() const { return m_displayText; }
    const std::optional<QString>& key() const { return m_key; }

    // "RequestException displayText[...] key[...]"
    QString toString() const { return QString::fromStdString(m_text); }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    HttpResponse m_response;
    QString m_displayText;
    std::optional<QString> m_key;
    std::string m_text;
};

} // namespace gs
