#include "platform/HttpError.h"

namespace gs {

HttpError::HttpError(Type type, HttpRequestOptions request, std::optional<HttpResponse> response, QString message,
                     std::optional<QString> cause)
    : m_type(type), m_request(std::move(request)), m_response(std::move(response)), m_message(std::move(message)),
      m_cause(std::move(cause)),
      m_text((QStringLiteral("HttpError [") + typeName(type) + QStringLiteral("]: ") + m_message).toStdString()) {}

QString HttpError::typeName(Type type) {
    switch (type) {
    case Type::connectionTimeout: return QStringLiteral("connectionTimeout");
    case Type::sendTimeout: return QStringLiteral("sendTimeout");
    case Type::receiveTimeout: return QStringLiteral("receiveTimeout");
    case Type::badResponse: return QStringLiteral("badResponse");
    case Type::cancel: return QStringLiteral("cancel");
    case Type::connectionError: return QStringLiteral("connectionError");
    case Type::unknown: break;
    }
    return QStringLiteral("unknown");
}

} // namespace gs
