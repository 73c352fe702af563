#pragma once

#include "ui/kit/ImageDiskCache.h"

#include <QQuickAsyncImageProvider>

namespace gs {

// "image://network/<url>": a picture from the network through the disk cache. A picture that
// cannot be downloaded or decoded is an error the Image shows as its status, never a crash.
class NetworkImageProvider : public QQuickAsyncImageProvider {
public:
    static constexpr const char* kId = "network";
    // Bigger answers are refused rather than held in memory.
    static constexpr qint64 kMaxBytes = 20 * 1024 * 1024;

    using Headers = QList<QPair<QByteArray, QByteArray>>;

    // `headers` go with every download.
    explicit NetworkImageProvider(QString cacheDirectory, Headers headers = {})
        : m_cache(std::move(cacheDirectory)), m_headers(std::move(headers)) {}

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    ImageDiskCache m_cache;
    Headers m_headers;
};

} // namespace gs
