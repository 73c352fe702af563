#pragma once

#include "platform/HttpData.h"
#include "support/time/Scheduler.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>
#include <utility>
#include <vector>

namespace gs {

// One HTTP request as the client and its interceptors see it.
struct HttpRequestOptions {
    QByteArray method = "GET";
    QString baseUrl;
    // The path handed to the client, already percent-encoded where needed.
    QString path;
    std::vector<std::pair<QString, QString>> queryParameters;
    std::vector<std::pair<QString, QString>> headers;
    HttpData data;
    // Options for interceptors ("public", "ignoreTokenError", "not_auth"); never sent.
    QVariantMap extra;

    Milliseconds connectTimeout{0};
    Milliseconds sendTimeout{0};
    Milliseconds receiveTimeout{0};

    QUrl uri() const;
    std::optional<QString> header(const QString& name) const;
    // Replaces a header (case-insensitive name); none removes it.
    void setHeader(const QString& name, const std::optional<QString>& value);
    bool extraFlag(const QString& key) const { return extra.value(key).toBool(); }
};

} // namespace gs
