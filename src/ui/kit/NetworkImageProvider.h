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

    explicit NetworkImageProvider(QString cacheDirectory) : m_cache(std::move(cacheDirectory)) {}

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    ImageDiskCache m_cache;
};

} // namespace gs
