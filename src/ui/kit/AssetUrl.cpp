/*
 * Turns asset paths, module files and picture addresses into URLs that QML can load, either
 * straight from files and resources or through an image provider.
 */
#include "ui/kit/AssetUrl.h"

#include "support/assets/AssetBundle.h"
#include "support/di/ServiceRegistry.h"
#include "ui/pictures/NetworkImageProvider.h"

#include <QDir>

namespace gs {

QString assetFile(const QString& path) { return QDir(service<AssetBundle>()->root()).filePath(path); }

QUrl assetUrl(const QString& path) {
    const QString file = assetFile(path);
    // A bundle root inside the Qt resources gives a path such as :/a/b.png, which QUrl needs as
    // qrc:/a/b.png; a path on disk becomes a file URL.
    if (file.startsWith(QLatin1String(":/"))) return QUrl(QStringLiteral("qrc") + file);
    return QUrl::fromLocalFile(file);
}

QUrl moduleFileUrl(const QString& module, const QString& fileName) {
    return QUrl(QStringLiteral("qrc:/qt/qml/GuestScreen/") + module + QLatin1Char('/') + fileName);
}

namespace {
QUrl providerUrl(const char* provider, const QString& url) {
    return QUrl(QStringLiteral("image://") + QLatin1String(provider) + QLatin1Char('/') + url);
}
} // namespace

QUrl networkImageUrl(const QString& url) { return providerUrl(NetworkImageProvider::kId, url); }

QUrl dishImageUrl(const QString& url) { return providerUrl(kDishImageProviderId, url); }

} // namespace gs
