/*
 * Gives the image loader a response at once and fills it on the UI thread from the cache manager's
 * file. The response moves itself to that thread and queues fetch() there; the coroutine awaits
 * the bytes, decodes them for the requested size and emits finished with either an image or an
 * error text set.
 */
#include "ui/pictures/CacheManagerImageProvider.h"

#include "support/async/Async.h"
#include "support/tools/ErrorDescription.h"
#include "ui/pictures/PictureDecoding.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickTextureFactory>

namespace gs {

namespace {

// Lives on the UI thread from its first moment: the loader thread only asks for the result once
// `finished` has been announced, and deletes it later.
class ManagedImageResponse : public QQuickImageResponse {
public:
    ManagedImageResponse(QString url, QSize requestedSize, CacheManagerImageProvider::ManagerLookup manager)
        : m_url(std::move(url)), m_requestedSize(requestedSize), m_manager(std::move(manager)) {
        // An object can be moved only from the thread it lives in, here the one that creates it.
        moveToThread(QCoreApplication::instance()->thread());
        QMetaObject::invokeMethod(
            this, [this] { startDetached(fetch()); }, Qt::QueuedConnection);
    }

    QQuickTextureFactory* textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }

private:
    QCoro::Task<void> fetch() {
        // The response may be deleted during the await, so this guard is checked before a member
        // is touched again.
        QPointer<ManagedImageResponse> self(this);
        QString error;
        QByteArray bytes;
        try {
            // The temporary shared_ptr lives until this full expression ends, which keeps the
            // manager alive across the await.
            bytes = co_await m_manager()->getImageFile(m_url);
        } catch (...) {
            error = errorText(std::current_exception());
        }
        if (!self) co_return;
        if (error.isEmpty()) error = decode(bytes);
        m_error = error;
        Q_EMIT finished();
    }

    QString decode(const QByteArray& bytes) {
        DecodedPicture picture = decodePicture(bytes, m_requestedSize);
        m_image = std::move(picture.image);
        return m_image.isNull() ? picture.error : QString();
    }

    QString m_url;
    QSize m_requestedSize;
    CacheManagerImageProvider::ManagerLookup m_manager;
    QImage m_image;
    QString m_error;
};

} // namespace

QQuickImageResponse* CacheManagerImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize) {
    return new ManagedImageResponse(id, requestedSize, m_manager);
}

} // namespace gs
