/*
 * Stores each picture in a file named by the SHA-256 of its encoded URL, and trims the folder
 * after each successful write.
 */
#include "ui/pictures/ImageDiskCache.h"

#include "ui/pictures/PictureDecoding.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace gs {

QString ImageDiskCache::fileFor(const QUrl& url) const {
    const QByteArray key = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex();
    return QDir(m_directory).filePath(QString::fromLatin1(key));
}

std::optional<QByteArray> ImageDiskCache::read(const QUrl& url) const {
    QFile file(fileFor(url));
    // A missing file has size 0, so it passes the first test and is turned away by open().
    if (file.size() > kMaxPictureBytes || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

void ImageDiskCache::write(const QUrl& url, const QByteArray& bytes) const {
    QDir().mkpath(m_directory);
    QSaveFile file(fileFor(url));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) keepToBudget();
}

void ImageDiskCache::remove(const QUrl& url) const { QFile::remove(fileFor(url)); }

void ImageDiskCache::keepToBudget() const {
    // Newest first: everything after the budget is spent goes.
    const QFileInfoList files = QDir(m_directory).entryInfoList(QDir::Files, QDir::Time);
    qint64 kept = 0;
    for (const QFileInfo& file : files) {
        // Removed files stay in the sum, so everything older goes too: with a budget of 100 and
        // sizes 60, 50, 10, the sums 60, 110, 120 leave the first file.
        kept += file.size();
        if (kept > m_budgetBytes) QFile::remove(file.absoluteFilePath());
    }
}

} // namespace gs
