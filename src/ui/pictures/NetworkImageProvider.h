#pragma once

#include "ui/pictures/ImageDiskCache.h"
#include "ui/pictures/PictureDownload.h"
#include "ui/pictures/PictureDownloads.h"

#include <QQuickAsyncImageProvider>

#include <memory>

namespace gs {

// "image://network/<url>": a picture from the network through the disk cache, decoded at the size it
// is shown. A picture that cannot be downloaded or decoded is an error the Image shows as its status,
// with a log line, never a crash. Downloads run in the thread that made the provider (the UI thread).
class NetworkImageProvider : public QQuickAsyncImageProvider {
public:
    static constexpr const char* kId = "network";
    static constexpr qint64 kMaxBytes = kMaxPictureBytes;

    using Headers = PictureDownload::Headers;

    // `headers` go with every download.
    explicit NetworkImageProvider(QString cacheDirectory, Headers headers = {}, PictureDownloads::Limits limits = {});

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;
    // The same with headers of this request's own, over the same shared downloads.
    QQuickImageResponse* request(const QString& id, const QSize& requestedSize, const Headers& headers);

    // The downloads every picture of this provider shares.
    const PictureDownloads& downloads() const { return *m_downloads; }

private:
    ImageDiskCache m_cache;
    Headers m_headers;
    // Shared with the responses, which may outlive the provider; deleted in its own thread.
    std::shared_ptr<PictureDownloads> m_downloads;
};

} // namespace gs
