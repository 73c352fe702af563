/*
 * Asks the provider for pictures through local file addresses and checks both the answer and what
 * stays in its disk cache. Each request waits for the response to finish and returns the image
 * with the error text, one of which is expected to be empty. Files and cache share one temporary
 * directory per test.
 */
#include "ui/kit/NetworkImageProvider.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace gs {
namespace {

class NetworkImageProviderTest : public ::testing::Test {
protected:
    // The picture the provider answers for the address, or its error.
    std::pair<QImage, QString> request(const QUrl& url) {
        // The caller owns both the response and the texture factory, so each goes into a
        // unique_ptr. A failed request may have no factory, which becomes a null image.
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(url.toString(), QSize()));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        EXPECT_TRUE(finished.wait(5000));
        std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        return {texture ? texture->image() : QImage(), response->errorString()};
    }
    QUrl file(const QString& name, const QByteArray& bytes) {
        QFile out(dir.filePath(name));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return QUrl::fromLocalFile(out.fileName());
    }

    // The provider's cache path is made from dir, so dir must be declared first.
    QTemporaryDir dir;
    NetworkImageProvider provider{dir.filePath("cache")};
};

TEST_F(NetworkImageProviderTest, AShownPictureIsServedFromTheDiskCacheWhenItsSourceIsGone) {
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    picture.save(&buffer, "PNG");
    const QUrl url = file("dish.png", png);

    auto [first, error] = request(url);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(first.size(), QSize(12, 8));
    // With the source gone, the second request can succeed only from the cache.
    QFile::remove(url.toLocalFile());
    auto [second, again] = request(url);
    EXPECT_TRUE(again.isEmpty()) << again.toStdString();
    EXPECT_EQ(second.pixelColor(3, 3), QColor(Qt::red));
}

TEST_F(NetworkImageProviderTest, MissingAndBrokenPicturesAreErrorsAndNothingIsCached) {
    // Starts with the PNG signature but has no picture behind it, so decoding has to fail.
    const QUrl broken = file("broken.png", QByteArray("\x89PNG\r\n\x1a\n not really", 20));
    // A real picture that would decode, but whose answer runs past the size limit.
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::red);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    small.save(&png, "PNG");
    // Zeros after the valid picture take the file past kMaxBytes by the picture's own length.
    const QUrl huge = file("huge.png", png.data() + QByteArray(NetworkImageProvider::kMaxBytes, '\0'));
    for (const QUrl& url :
         {broken, huge, QUrl::fromLocalFile(dir.filePath("missing.png")), QUrl("relative/path.png")}) {
        auto [image, error] = request(url);
        EXPECT_TRUE(image.isNull()) << url.toString().toStdString();
        EXPECT_FALSE(error.isEmpty()) << url.toString().toStdString();
    }
    // A cache directory that was never made and one that is empty both pass.
    EXPECT_FALSE(QDir(dir.filePath("cache")).exists() && !QDir(dir.filePath("cache")).isEmpty());
}

} // namespace
} // namespace gs
