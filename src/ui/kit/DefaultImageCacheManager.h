#pragma once

#include "app/services/ImageCacheManager.h"
#include "ui/kit/ImageDiskCache.h"

namespace gs {

// The image cache's own manager: files from the disk cache the network picture provider fills, downloads
// through that provider (so they keep its limits) with the caller's headers.
class DefaultImageCacheManager : public ImageCacheManager {
public:
    explicit DefaultImageCacheManager(QString cacheDirectory)
        : m_directory(std::move(cacheDirectory)), m_cache(m_directory) {}

    std::optional<QByteArray> getFileFromCache(const QString& url) override;
    QCoro::Task<QByteArray> downloadFile(QString url, Headers headers) override;
    QCoro::Task<QByteArray> getImageFile(QString url) override;

private:
    QString m_directory;
    ImageDiskCache m_cache;
};

} // namespace gs
