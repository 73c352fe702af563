#pragma once

#include <QString>
#include <QUrl>

namespace gs {

// A packaged asset ("assets/...") as a file name Qt can open and as a URL QML can load.
QString assetFile(const QString& path);
QUrl assetUrl(const QString& path);

} // namespace gs
