#include "platform/ErrorTrackingDsn.h"

namespace gs {

std::optional<ErrorTrackingDsn> ErrorTrackingDsn::parse(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.userName().isEmpty()) return std::nullopt;
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) return std::nullopt;

    QString path = url.path();
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return std::nullopt;
    ErrorTrackingDsn dsn;
    dsn.projectId = path.mid(slash + 1);
    if (dsn.projectId.isEmpty()) return std::nullopt;
    dsn.publicKey = url.userName();
    dsn.secretKey = url.password();

    QUrl store;
    store.setScheme(url.scheme());
    store.setHost(url.host());
    store.setPort(url.port());
    store.setPath(path.left(slash) + QStringLiteral("/api/") + dsn.projectId + QStringLiteral("/store/"));
    dsn.storeUrl = store;
    return dsn;
}

} // namespace gs
