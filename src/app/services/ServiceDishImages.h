#pragma once

#include "app/services/ImageCacheManager.h"

#include <QColor>
#include <QHash>

#include <memory>

namespace gs {

class Clock;

// The dish photos' cache manager: wraps the default one and, when the design continues a photo's
// background into its card ("background_dish" of "color_left" or "color_right"), remembers the colour of
// the photo's bottom-left or bottom-right pixel and announces it with EventDishImageLoaded. Uses the
// default ImageCacheManager, ToolsEventBus, Clock and the current design config.
class ServiceDishImages : public ImageCacheManager, public std::enable_shared_from_this<ServiceDishImages> {
public:
    // The card's background for the photo at `url` under the current design; none: the design's default.
    std::optional<QColor> getColor(const QString& url);

    std::optional<QByteArray> getFileFromCache(const QString& url) override;
    QCoro::Task<QByteArray> downloadFile(QString url, Headers headers) override;
    // Logs how long it took, whether the cache had it and how many fetches are in flight.
    QCoro::Task<QByteArray> getImageFile(QString url) override;

    // Forgets the colours; the files stay.
    void clearCache() { m_colorCache.clear(); }
    // The corner pixel the current mode samples; throws for bytes that are no picture of 8-bit channels.
    QColor extractColor(const QByteArray& bytes) const;

    int queueLength() const { return m_queueLength; }

private:
    void checkDesign();
    bool samplesPhotos() const;
    std::shared_ptr<ImageCacheManager> defaultManager() const;

    QHash<QString, QColor> m_colorCache;
    std::optional<QString> m_backgroundDishMode;
    int m_queueLength = 0;
};

} // namespace gs
