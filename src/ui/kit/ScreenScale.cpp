#include "ui/kit/ScreenScale.h"

#include "support/di/ServiceRegistry.h"

namespace gs {

ScreenScale* ScreenScale::create(QQmlEngine*, QJSEngine*) {
    static ScreenScale* screenScale = new ScreenScale(); // lives as long as the process, like every service
    QJSEngine::setObjectOwnership(screenScale, QJSEngine::CppOwnership);
    return screenScale;
}

ServiceDisplayScale* ScreenScale::scale() const {
    ServiceDisplayScale* scale = service<ServiceDisplayScale>().get();
    QJSEngine::setObjectOwnership(scale, QJSEngine::CppOwnership);
    return scale;
}

} // namespace gs
