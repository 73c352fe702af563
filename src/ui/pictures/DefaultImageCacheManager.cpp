/*
 * Serves picture files from disk and fetches missing ones through the network picture provider.
 * getImageFile() tries the cache, then falls back to downloadFile(), which waits for a provider
 * response and reads back the file it stored. That works because the cache and the provider are
 * built on the same directory.
 */
#include "ui/pictures/DefaultImageCacheManager.h"

#include <QCoroSignal>
#include <QQuickImageResponse>

#include <memory>
#include <stdexcept>

namespace gs {

std::optional<QByteArray> DefaultImageCacheManager::getFileFromCache(const QString& url) {
    return m_cache.read(QUrl(url));
}

QCoro::Task<QByteArray> DefaultImageCacheManager::downloadFile(QString url, Headers headers) {
    NetworkImageProvider::Headers requestHeaders;
    for (auto& [name, value] : headers) requestHeaders.append({name, value});
    // The provider stores what it could decode in the disk cache; the file is read back from there.
    const std::unique_ptr<QQuickImageResponse, void (*)(QQuickImageResponse*)> response(
        m_provider.request(url, QSize(), requestHeaders), [](QQuickImageResponse* r) { r->deleteLater(); });
    // The response begins its work through a queued call, so finished cannot fire before this
    // await is listening.
    co_await qCoro(response.get(), &QQuickImageResponse::finished);
    if (!response->errorString().isEmpty()) throw std::runtime_error(response->errorString().toStdString());
    std::optional<QByteArray> file = m_cache.read(QUrl(url));
    if (!file) throw std::runtime_error("the picture was not stored: " + url.toStdString());
    co_return *file;
}

QCoro::Task<QByteArray> DefaultImageCacheManager::getImageFile(QString url) {
    if (std::optional<QByteArray> file = getFileFromCache(url)) co_return *file;
    co_return co_await downloadFile(std::move(url), {});
}

} // namespace gs
