/*
 * Fills a disk cache with plain byte runs in place of pictures and checks what can still be read
 * back: the earliest writes go once the budget is passed, and an entry over the picture size limit
 * is not returned.
 */
#include "ui/pictures/ImageDiskCache.h"

#include "ui/pictures/PictureDecoding.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gs {
namespace {

QUrl picture(int i) { return QUrl(QStringLiteral("http://127.0.0.1/picture%1.png").arg(i)); }

TEST(ImageDiskCache, KeepsToItsBudgetByLettingThePicturesWrittenFirstGo) {
    QTemporaryDir dir;
    ImageDiskCache cache(dir.path(), 250);
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1700000000);
    QSet<QString> known;
    for (int i = 0; i < 4; ++i) {
        cache.write(picture(i), QByteArray(100, char('a' + i)));
        // One write a minute, so the order does not hang on the file system's clock.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
            // Stamps just the file this round added, so earlier files keep their minute. The third
            // write makes 300 bytes against 250, so picture 0 goes; the fourth does the same to
            // picture 1.
            if (known.contains(name)) continue;
            known << name;
            QFile file(dir.filePath(name));
            file.open(QIODevice::ReadWrite);
            file.setFileTime(start.addSecs(60 * i), QFileDevice::FileModificationTime);
        }
    }
    EXPECT_FALSE(cache.read(picture(0)));
    EXPECT_FALSE(cache.read(picture(1)));
    EXPECT_EQ(cache.read(picture(2)), QByteArray(100, 'c'));
    EXPECT_EQ(cache.read(picture(3)), QByteArray(100, 'd'));
}

TEST(ImageDiskCache, AFileLargerThanAnyPictureIsNotRead) {
    QTemporaryDir dir;
    // The budget has room for the file, so its own size is what keeps it from being read.
    ImageDiskCache cache(dir.path(), 2 * kMaxPictureBytes);
    cache.write(picture(0), QByteArray(kMaxPictureBytes + 1, 'x'));
    EXPECT_FALSE(cache.read(picture(0)));
}

} // namespace
} // namespace gs
