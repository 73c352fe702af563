/*
 * Looks up and prints the headers of a response; a header without values counts as missing in
 * lookups but is still listed in the text.
 */
#include "platform/HttpResponse.h"

namespace gs {

std::optional<QString> HttpResponse::header(const QString& name) const {
    for (const auto& [key, values] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0 && !values.isEmpty()) return values.first();
    return std::nullopt;
}

QString HttpResponse::headersText() const {
    QStringList parts;
    for (const auto& [key, values] : headers) parts << key + QStringLiteral(": ") + values.join(QStringLiteral(", "));
    return parts.join(QStringLiteral("; "));
}

} // namespace gs
