/*
 * Answers each picture request with a response that tries the disk cache first and then queues a
 * download with the provider's shared PictureDownloads. Cache access and decoding happen in the
 * response's own thread, the transfer in the thread of the downloads. Success, failure and cancel
 * all end in finish(), and m_downloadId is non-zero just while an answer is awaited.
 */
#include "ui/pictures/NetworkImageProvider.h"

#include "ui/pictures/PictureDecoding.h"
#include "ui/pictures/PictureDownload.h"

#include <QQuickTextureFactory>
#include <QThread>

namespace gs {

namespace {

// One picture, decoded in the thread that asked for it (the image loader's own); its bytes come from
// the disk cache or from the shared downloads.
class NetworkImageResponse : public QQuickImageResponse {
public:
    NetworkImageResponse(QUrl url, QSize requestedSize, ImageDiskCache cache,
                         std::shared_ptr<PictureDownloads> downloads, NetworkImageProvider::Headers headers)
        : m_url(std::move(url)), m_requestedSize(requestedSize), m_cache(std::move(cache)),
          m_downloads(std::move(downloads)), m_headers(std::move(headers)) {
        // Queued, because a cache hit handled inside the constructor would emit finished before
        // the caller has the response to connect to.
        QMetaObject::invokeMethod(this, &NetworkImageResponse::start, Qt::QueuedConnection);
    }
    ~NetworkImageResponse() override { withdraw(); }

    QQuickTextureFactory* textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }

    // Qt expects finished after a cancel as well.
    void cancel() override {
        withdraw();
        finish();
    }

private:
    void start() {
        if (m_finished) return;
        if (const auto cached = m_cache.read(m_url)) {
            // A cached file that no longer decodes is passed over, and a good download later
            // overwrites it.
            if (DecodedPicture picture = decodePicture(*cached, m_requestedSize); !picture.image.isNull()) {
                m_image = std::move(picture.image);
                return finish();
            }
        }
        if (!m_url.isValid() || m_url.isRelative()) return fail(QStringLiteral("Not a picture address"));
        auto* download = new PictureDownload(m_url, m_headers);
        // The id is read and done connected before enqueue(), since afterwards the download
        // belongs to another thread, which may delete it.
        m_downloadId = download->id();
        connect(download, &PictureDownload::done, this, &NetworkImageResponse::arrived);
        m_downloads->enqueue(download);
    }

    void arrived(const QByteArray& bytes, const QString& error) {
        m_downloadId = 0;
        // The downloads have logged their own failures.
        if (!error.isEmpty()) {
            m_error = error;
            return finish();
        }
        DecodedPicture picture = decodePicture(bytes, m_requestedSize);
        if (picture.image.isNull()) return fail(picture.error);
        // Written only once decoding has succeeded, and as received rather than scaled, so the
        // same file serves other requested sizes.
        m_cache.write(m_url, bytes);
        m_image = std::move(picture.image);
        finish();
    }

    void fail(const QString& error) {
        m_downloads->reportUnusable(m_url, error);
        m_error = error;
        finish();
    }

    void withdraw() {
        if (m_downloadId != 0) m_downloads->cancel(std::exchange(m_downloadId, 0));
    }

    void finish() {
        // A done already queued when cancel() ran still reaches arrived(); the flag keeps that
        // from emitting finished twice.
        if (std::exchange(m_finished, true)) return;
        Q_EMIT finished();
    }

    QUrl m_url;
    QSize m_requestedSize;
    ImageDiskCache m_cache;
    std::shared_ptr<PictureDownloads> m_downloads;
    NetworkImageProvider::Headers m_headers;
    quint64 m_downloadId = 0;
    bool m_finished = false;
    QImage m_image;
    QString m_error;
};

} // namespace

NetworkImageProvider::NetworkImageProvider(QString cacheDirectory, Headers headers, PictureDownloads::Limits limits)
    : m_cache(std::move(cacheDirectory)), m_headers(std::move(headers)),
      m_downloads(new PictureDownloads(limits), [](PictureDownloads* downloads) {
          // The last owner may be a response in the loader thread, where a QObject of another
          // thread must not be deleted directly.
          if (downloads->thread() == QThread::currentThread())
              delete downloads;
          else
              downloads->deleteLater();
      }) {}

QQuickImageResponse* NetworkImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize) {
    return request(id, requestedSize, m_headers);
}

QQuickImageResponse* NetworkImageProvider::request(const QString& id, const QSize& requestedSize,
                                                   const Headers& headers) {
    return new NetworkImageResponse(QUrl(id), requestedSize, m_cache, m_downloads, headers);
}

} // namespace gs
