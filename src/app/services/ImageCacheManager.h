#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace gs {

// The image cache's cache manager: where network picture views get their files. The default one keeps
// downloaded files on disk; a manager may wrap it to look at the files on their way.
class ImageCacheManager {
public:
    using Headers = std::vector<std::pair<QByteArray, QByteArray>>;

    virtual ~ImageCacheManager() = default;

    // The stored file of `url`; none when it was never downloaded.
    virtual std::optional<QByteArray> getFileFromCache(const QString& url) = 0;
    // Downloads and stores the file; throws when there is no picture to be had.
    virtual QCoro::Task<QByteArray> downloadFile(QString url, Headers headers) = 0;
    // What a picture view asks for: the stored file, else a download.
    virtual QCoro::Task<QByteArray> getImageFile(QString url) = 0;
};

} // namespace gs
