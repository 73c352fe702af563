#pragma once

#include "platform/HttpRequestOptions.h"
#include "platform/HttpResponse.h"

#include <exception>
#include <optional>
#include <string>

namespace gs {

// A failed HTTP request; carries the response when the server answered with an error status.
class HttpError : public std::exception {
public:
    enum class Type { connectionTimeout, sendTimeout, receiveTimeout, badResponse, cancel, connectionError, unknown };

    HttpError(Type type, HttpRequestOptions request, std::optional<HttpResponse> response, QString message,
              std::optional<QString> cause = std::nullopt);

    Type type() const { return m_type; }
    const HttpRequestOptions& request() const { return m_request; }
    const std::optional<HttpResponse>& response() const { return m_response; }
    const QString& message() const { return m_message; }
    // The underlying failure's text, when there is one.
    const std::optional<QString>& cause() const { return m_cause; }

    static QString typeName(Type type);
    // "HttpError [type]: message"
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    Type m_type;
    HttpRequestOptions m_request;
    std::optional<HttpResponse> m_response;
    QString m_message;
    std::optional<QString> m_cause;
    std::string m_text;
};

} // namespace gs
