#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace gs {

// The client key of an error-tracking project: "scheme://publicKey[:secret]@host[:port][/path]/projectId".
struct ErrorTrackingDsn {
    QString publicKey;
    QString secretKey;
    QString projectId;
    // Where events are posted: "scheme://host[:port][/path]/api/projectId/store/".
    QUrl storeUrl;

    // None when the text is not a complete DSN.
    static std::optional<ErrorTrackingDsn> parse(const QString& text);
};

} // namespace gs
