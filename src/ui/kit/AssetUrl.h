#pragma once

#include <QString>
#include <QUrl>

namespace gs {

// Where the screens find their files.

// A packaged asset ("assets/...") as a file name Qt can open and as a URL QML can load.
QString assetFile(const QString& path);
QUrl assetUrl(const QString& path);
// A QML file of one group's module ("Dialogs", "WidgetAlert.qml" for GuestScreen.Dialogs), where the
// module's resources serve it.
QUrl moduleFileUrl(const QString& module, const QString& fileName);
// A picture from the network through the image cache's provider.
QUrl networkImageUrl(const QString& url);
// A dish photo: through the dish photos' cache manager, which looks at the photo's colours on the way.
inline constexpr const char* kDishImageProviderId = "dish";
QUrl dishImageUrl(const QString& url);

} // namespace gs
