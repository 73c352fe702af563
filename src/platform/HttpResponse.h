#pragma once

#include "platform/HttpData.h"
#include "platform/HttpRequestOptions.h"

#include <QStringList>

namespace gs {

// An HTTP answer with the request that produced it. Header names are lower-case.
struct HttpResponse {
    int statusCode = 0;
    HttpData data;
    std::vector<std::pair<QString, QStringList>> headers;
    HttpRequestOptions request;

    std::optional<QString> header(const QString& name) const;
    // "name: v1, v2; name2: v"
    QString headersText() const;
};

} // namespace gs
