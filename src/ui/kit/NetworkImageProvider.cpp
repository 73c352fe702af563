/*
 * Answers each image request with a response object that tries the disk cache, then the network,
 * and decodes the bytes for the requested size. Success and failure both end in the finished
 * signal, and a non-empty error string tells them apart. Downloaded bytes reach the cache only
 * after they have decoded.
 */
#include "ui/kit/NetworkImageProvider.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickTextureFactory>

namespace gs {

namespace {

// One picture's download, run in the thread that asked for it.
class NetworkImageResponse : public QQuickImageResponse {
public:
    NetworkImageResponse(QUrl url, QSize requestedSize, ImageDiskCache cache, NetworkImageProvider::Headers headers)
        : m_url(std::move(url)), m_requestedSize(requestedSize), m_cache(std::move(cache)),
          m_headers(std::move(headers)) {
        // Queued, so start runs from the event loop once the caller has the response and can
        // connect to finished; a cache hit run directly here would signal before anyone listens.
        QMetaObject::invokeMethod(this, &NetworkImageResponse::start, Qt::QueuedConnection);
    }

    QQuickTextureFactory* textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }

private:
    void start() {
        // A cached entry that does not decode falls through to the download, which then writes the
        // address again.
        if (const auto cached = m_cache.read(m_url); cached && decode(*cached)) return finish();
        if (!m_url.isValid() || m_url.isRelative())
            return fail(QStringLiteral("Not a picture address: ") + m_url.toString());
        m_network = new QNetworkAccessManager(this);
        QNetworkRequest request(m_url);
        for (const auto& [name, value] : m_headers) request.setRawHeader(name, value);
        QNetworkReply* reply = m_network->get(request);
        connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
            // Aborting makes the reply finish with an error, so an answer past 20,971,520 bytes
            // ends in fail below and is never decoded or cached.
            if (received > NetworkImageProvider::kMaxBytes) reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            if (reply->error() != QNetworkReply::NoError) return fail(reply->errorString());
            const QByteArray bytes = reply->readAll();
            if (!decode(bytes)) return fail(QStringLiteral("Not a picture: ") + m_url.toString());
            m_cache.write(m_url, bytes);
            finish();
        });
    }

    bool decode(const QByteArray& bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        // An empty requested size keeps the picture's own size. Otherwise the scaled picture
        // covers the request: 400 × 200 asked for at 100 × 100 decodes to 200 × 100.
        if (m_requestedSize.isValid() && !m_requestedSize.isEmpty() && reader.size().isValid())
            reader.setScaledSize(reader.size().scaled(m_requestedSize, Qt::KeepAspectRatioByExpanding));
        m_image = reader.read();
        return !m_image.isNull();
    }

    void fail(const QString& error) {
        m_error = error;
        finish();
    }
    void finish() { Q_EMIT finished(); }

    QUrl m_url;
    QSize m_requestedSize;
    ImageDiskCache m_cache;
    NetworkImageProvider::Headers m_headers;
    QNetworkAccessManager* m_network = nullptr;
    QImage m_image;
    QString m_error;
};

} // namespace

QQuickImageResponse* NetworkImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize) {
    return new NetworkImageResponse(QUrl(id), requestedSize, m_cache, m_headers);
}

} // namespace gs
