#pragma once

#include "app/services/ImageCacheManager.h"

#include <QQuickAsyncImageProvider>

#include <functional>
#include <memory>

namespace gs {

// "image://<id>/<url>": a network picture whose file comes from a cache manager of the registry (the dish
// photos' one, say). The manager is asked on the UI thread, where the services live; a picture it
// cannot give is an error the Image shows as its status.
class CacheManagerImageProvider : public QQuickAsyncImageProvider {
public:
    using ManagerLookup = std::function<std::shared_ptr<ImageCacheManager>()>;

    explicit CacheManagerImageProvider(ManagerLookup manager) : m_manager(std::move(manager)) {}

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    ManagerLookup m_manager;
};

} // namespace gs
