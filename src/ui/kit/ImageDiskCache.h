#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace gs {

// Downloaded pictures on disk, one file per URL, so a picture shown once is shown again without
// the network (also after a restart).
class ImageDiskCache {
public:
    explicit ImageDiskCache(QString directory) : m_directory(std::move(directory)) {}

    std::optional<QByteArray> read(const QUrl& url) const;
    // Written through a temporary file, so a reader never sees half a picture.
    void write(const QUrl& url, const QByteArray& bytes) const;
    void remove(const QUrl& url) const;

private:
    QString fileFor(const QUrl& url) const;

    QString m_directory;
};

} // namespace gs
