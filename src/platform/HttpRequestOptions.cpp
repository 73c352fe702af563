/*
 * Builds the request's final URL and looks headers up by name. Headers sit in an ordered list, and
 * names match regardless of case.
 */
#include "platform/HttpRequestOptions.h"

#include <QUrlQuery>

namespace gs {

QUrl HttpRequestOptions::uri() const {
    QString base = baseUrl;
    // Joins with a single slash: base "b/" and path "/v1" give "b/v1".
    if (base.endsWith(QLatin1Char('/')) && path.startsWith(QLatin1Char('/'))) base.chop(1);
    QUrl url(base + path, QUrl::StrictMode);
    if (!queryParameters.empty()) {
        QUrlQuery query;
        // Encoding each part first keeps a "&" or "+" inside a value from being read as query
        // syntax.
        for (const auto& [key, value] : queryParameters)
            query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(key)),
                               QString::fromLatin1(QUrl::toPercentEncoding(value)));
        // Replaces any query the path carried.
        url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    }
    return url;
}

std::optional<QString> HttpRequestOptions::header(const QString& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return std::nullopt;
}

void HttpRequestOptions::setHeader(const QString& name, const std::optional<QString>& value) {
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        if (it->first.compare(name, Qt::CaseInsensitive) != 0) continue;
        if (value)
            it->second = *value;
        else
            headers.erase(it);
        return;
    }
    if (value) headers.emplace_back(name, *value);
}

} // namespace gs
