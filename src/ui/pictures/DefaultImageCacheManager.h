#pragma once

#include "app/services/ImageCacheManager.h"
#include "ui/pictures/ImageDiskCache.h"
#include "ui/pictures/NetworkImageProvider.h"

namespace gs {

// The image cache's own manager: files from the disk cache the network picture provider fills, downloads
// through that provider (so they keep its limits) with the caller's headers.
class DefaultImageCacheManager : public ImageCacheManager {
public:
    explicit DefaultImageCacheManager(QString cacheDirectory)
        : m_cache(cacheDirectory), m_provider(std::move(cacheDirectory)) {}

    std::optional<QByteArray> getFileFromCache(const QString& url) override;
    QCoro::Task<QByteArray> downloadFile(QString url, Headers headers) override;
    QCoro::Task<QByteArray> getImageFile(QString url) override;

private:
    ImageDiskCache m_cache;
    // One provider, so every dish photo shares its download queue and limits.
    NetworkImageProvider m_provider;
};

} // namespace gs
