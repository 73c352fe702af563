/*
 * Fetches dish photos through the default cache manager and, in the two colour-sampling modes,
 * derives a card colour from the photo's corner. getImageFile tries the cache, downloads on a
 * miss, stores the colour by url and then posts EventDishImageLoaded, after which getColor can
 * answer for that url. Both call checkDesign first, which keeps the remembered mode in step with
 * the design config.
 */
#include "app/services/ServiceDishImages.h"

#include "branding/services/DesignHelpers.h"
#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"
#include "support/logger/Log.h"
#include "support/time/Clock.h"
#include "support/tools/ErrorDescription.h"
#include "support/tools/PictureSizeLimit.h"
#include "support/tools/ToolsMapper.h"

#include <QBuffer>
#include <QImageReader>

#include <stdexcept>

namespace gs {

namespace {

const QString kColorLeft = QStringLiteral("color_left");
const QString kColorRight = QStringLiteral("color_right");

// Picture formats a photo may come in, as the Accept header lists them.
const QByteArray kAcceptedPictures = "image/png,image/bmp,image/jpg,image/tiff,image/gif,image/jpeg,image/webp";

ImageCacheManager::Headers acceptPictures() { return {{QByteArrayLiteral("Accept"), kAcceptedPictures}}; }

// "0:00:00.153000": hours, minutes, seconds and microseconds.
QString elapsedText(qint64 milliseconds) {
    // 3725042 ms is 3725 s and gives "1:02:05.042000"; the hours are neither padded nor wrapped at
    // 24.
    const qint64 seconds = milliseconds / 1000;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(milliseconds % 1000 * 1000, 6, 10, QLatin1Char('0'));
}

} // namespace

// Drops the colours when the configured mode differs from the remembered one, since a colour
// sampled from the left corner is wrong for the right one. It must run before the mode or the
// colours are read.
void ServiceDishImages::checkDesign() {
    const std::optional<QString>& mode = currentDesignConfig().background_dish;
    if (mode == m_backgroundDishMode) return;
    m_backgroundDishMode = mode;
    clearCache();
}

bool ServiceDishImages::samplesPhotos() const {
    return m_backgroundDishMode == kColorLeft || m_backgroundDishMode == kColorRight;
}

std::shared_ptr<ImageCacheManager> ServiceDishImages::defaultManager() const { return service<ImageCacheManager>(); }

std::optional<QColor> ServiceDishImages::getColor(const QString& url) {
    checkDesign();
    if (!m_backgroundDishMode || m_backgroundDishMode->isEmpty() || *m_backgroundDishMode == QLatin1String("default"))
        return std::nullopt;
    if (samplesPhotos()) {
        const auto found = m_colorCache.constFind(url);
        if (url.isEmpty() || found == m_colorCache.constEnd()) return std::nullopt;
        return *found;
    }
    // A fixed colour applies to every url. Text that is no colour gives none, so the card falls
    // back to the design's default.
    try {
        return ToolsMapper().asColor(*m_backgroundDishMode);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::optional<QByteArray> ServiceDishImages::getFileFromCache(const QString& url) {
    return defaultManager()->getFileFromCache(url);
}

QCoro::Task<QByteArray> ServiceDishImages::downloadFile(QString url, Headers headers) {
    co_return co_await defaultManager()->downloadFile(std::move(url), std::move(headers));
}

QCoro::Task<QByteArray> ServiceDishImages::getImageFile(QString url) {
    const auto self = shared_from_this();
    checkDesign();
    // Counts this call as in flight until either exit below lowers it again, so the logged number
    // includes the call itself.
    ++m_queueLength;
    const auto clock = service<Clock>();
    const QDateTime started = clock->now();
    try {
        std::optional<QByteArray> file = getFileFromCache(url);
        const bool fromCache = file.has_value();
        if (!file) file = co_await downloadFile(url, acceptPictures());
        // Files the cache had are sampled too, because the colours live only in memory. The insert
        // comes before the post so that a listener asking getColor finds the colour. Bytes that
        // cannot be decoded throw here and fail the whole call.
        if (samplesPhotos() && !m_colorCache.contains(url)) {
            m_colorCache.insert(url, extractColor(*file));
            service<ToolsEventBus>()->post(EventDishImageLoaded(url));
        }
        logI(QStringLiteral("Конец загрузки изображения. Время[") + elapsedText(started.msecsTo(clock->now())) +
             QStringLiteral("] Кеш[") + (fromCache ? QStringLiteral("true") : QStringLiteral("false")) +
             QStringLiteral("] Очередь[") + QString::number(m_queueLength) + QStringLiteral("] url[") + url +
             QStringLiteral("]"));
        --m_queueLength;
        co_return *file;
    } catch (...) {
        logE(QStringLiteral("Ошибка при загрузке изображения: ") + url, errorText(std::current_exception()));
        --m_queueLength;
        throw;
    }
}

QColor ServiceDishImages::extractColor(const QByteArray& bytes) const {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // Checked before read() decodes the pixels, so a refused picture is never unpacked.
    if (auto refusal = pictureSizeRefusal(reader)) throw std::runtime_error("not a picture: " + refusal->toStdString());
    const QImage image = reader.read();
    if (image.isNull()) throw std::runtime_error("not a picture: " + reader.errorString().toStdString());
    // Any channel depth reads as 8 bits here, so a 16-bit photo still gives its card a colour.
    const int x = m_backgroundDishMode == kColorLeft ? 0 : image.width() - 1;
    return QColor::fromRgba(image.pixel(x, image.height() - 1));
}

} // namespace gs
