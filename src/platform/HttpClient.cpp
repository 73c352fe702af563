#include "platform/HttpClient.h"

#include "platform/LaterDeleter.h"
#include "platform/ReplySizeLimit.h"
#include "platform/ReplyTimeouts.h"

#include <QCoroNetworkReply>
#include <QNetworkReply>
#include <QUrl>

namespace gs {

namespace {

bool isForm(const HttpRequestOptions& options) {
    return options.header(QStringLiteral("content-type"))
        .value_or(QString())
        .contains(QLatin1String("application/x-www-form-urlencoded"), Qt::CaseInsensitive);
}

QByteArray formValue(const Json& value) {
    return value.is_string() ? QByteArray::fromStdString(value.get<std::string>())
                             : QByteArray::fromStdString(value.dump());
}

QByteArray encodeBody(const HttpRequestOptions& options) {
    if (const auto* text = std::get_if<QString>(&options.data)) return text->toUtf8();
    const auto* json = std::get_if<Json>(&options.data);
    if (!json) return {};
    if (!isForm(options) || !json->is_object()) return QByteArray::fromStdString(json->dump());
    QByteArrayList fields;
    for (const auto& [key, value] : json->items())
        fields << QUrl::toPercentEncoding(QString::fromStdString(key)) + '=' +
                      QUrl::toPercentEncoding(formValue(value));
    return fields.join('&');
}

HttpData decodeBody(const QByteArray& bytes, const QString& contentType) {
    if (bytes.isEmpty()) return std::monostate{};
    if (contentType.contains(QLatin1String("json"), Qt::CaseInsensitive)) {
        try {
            return parseJson(bytes);
        } catch (const JsonError&) {
            // A body that claims JSON but is not stays text; the reader decides what that means.
        }
    }
    return QString::fromUtf8(bytes);
}

std::vector<std::pair<QString, QStringList>> responseHeaders(const QNetworkReply& reply) {
    std::vector<std::pair<QString, QStringList>> headers;
    for (const auto& [rawName, rawValue] : reply.rawHeaderPairs()) {
        const QString name = QString::fromLatin1(rawName).toLower();
        const QString value = QString::fromUtf8(rawValue);
        auto it = std::find_if(headers.begin(), headers.end(), [&](const auto& h) { return h.first == name; });
        if (it == headers.end())
            headers.emplace_back(name, QStringList{value});
        else
            it->second << value;
    }
    return headers;
}

HttpError::Type networkErrorType(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::OperationCanceledError: return HttpError::Type::cancel;
    case QNetworkReply::TimeoutError: return HttpError::Type::receiveTimeout;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError: return HttpError::Type::connectionError;
    default: return HttpError::Type::unknown;
    }
}

QString timeoutMessage(HttpError::Type type, Milliseconds limit) {
    const QString what = type == HttpError::Type::connectionTimeout ? QStringLiteral("The connection")
                         : type == HttpError::Type::sendTimeout     ? QStringLiteral("Sending the request")
                                                                    : QStringLiteral("Receiving the response");
    return what + QStringLiteral(" took longer than ") + QString::number(limit.count()) +
           QStringLiteral(" ms and was aborted.");
}

} // namespace

HttpClient::HttpClient(std::shared_ptr<Scheduler> scheduler, HttpTimeouts timeouts)
    : m_scheduler(std::move(scheduler)), m_timeouts(timeouts) {}

void HttpClient::addInterceptor(std::shared_ptr<HttpInterceptor> interceptor) {
    m_interceptors.push_back(std::move(interceptor));
}

void HttpClient::insertInterceptor(std::size_t position, std::shared_ptr<HttpInterceptor> interceptor) {
    m_interceptors.insert(m_interceptors.begin() +
                              static_cast<std::ptrdiff_t>(std::min(position, m_interceptors.size())),
                          std::move(interceptor));
}

QCoro::Task<HttpResponse> HttpClient::fetch(HttpRequestOptions options) {
    options.connectTimeout = m_timeouts.connect;
    options.sendTimeout = m_timeouts.send;
    options.receiveTimeout = m_timeouts.receive;
    const auto interceptors = m_interceptors; // a hook added meanwhile waits for the next request

    for (const auto& interceptor : interceptors) co_await interceptor->onRequest(options);

    std::optional<HttpError> error;
    std::optional<HttpResponse> response;
    try {
        response = co_await transmit(options);
    } catch (const HttpError& e) {
        error = e;
    }

    if (response) {
        for (const auto& interceptor : interceptors) co_await interceptor->onResponse(*response);
        co_return std::move(*response);
    }
    for (const auto& interceptor : interceptors) {
        if (auto resolved = co_await interceptor->onError(*error)) co_return std::move(*resolved);
    }
    throw *error;
}

QCoro::Task<HttpResponse> HttpClient::transmit(const HttpRequestOptions& options) {
    QNetworkRequest request(options.uri());
    for (const auto& [name, value] : options.headers) request.setRawHeader(name.toUtf8(), value.toUtf8());

    std::unique_ptr<QNetworkReply, LaterDeleter> reply(
        m_manager.sendCustomRequest(request, options.method, encodeBody(options)));
    ReplyTimeouts timeouts(*reply, *m_scheduler, options);
    ReplySizeLimit sizeLimit(*reply, kMaxAnswerBytes);
    co_await reply.get();

    if (auto expired = timeouts.expired())
        throw HttpError(*expired, options, std::nullopt, timeoutMessage(*expired, timeouts.limit(*expired)));
    if (sizeLimit.exceeded()) throw HttpError(HttpError::Type::unknown, options, std::nullopt, sizeLimit.message());

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        const QString text = reply->errorString();
        throw HttpError(networkErrorType(reply->error()), options, std::nullopt, text, text);
    }

    HttpResponse response;
    response.statusCode = status.toInt();
    response.headers = responseHeaders(*reply);
    response.data = decodeBody(reply->readAll(), response.header(QStringLiteral("content-type")).value_or(QString()));
    response.request = options;
    if (response.statusCode < 200 || response.statusCode >= 300) {
        const QString message = QStringLiteral("The request returned an invalid status code of ") +
                                QString::number(response.statusCode) + QLatin1Char('.');
        throw HttpError(HttpError::Type::badResponse, options, std::move(response), message);
    }
    co_return response;
}

} // namespace gs
