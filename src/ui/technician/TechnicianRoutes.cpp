/*
 * Registers the technician's dialogs and pages with the navigator; each handler builds its dialog
 * or page only when its route is opened.
 */
#include "ui/technician/TechnicianRoutes.h"

#include "ui/kit/AssetUrl.h"
#include "ui/technician/DialogSettingsPinState.h"
#include "ui/technician/DialogStatus.h"

namespace gs {

void defineTechnicianRoutes(ToolsNavigator& navigator) {
    navigator.defineRoute(QStringLiteral("settings_pin"), [](QVariantMap) { return DialogSettingsPinState::show(); });
    navigator.defineRoute(QStringLiteral("status"), [](QVariantMap) { return DialogStatus::show(); });
    // The pages are named after their types.
    for (const char* screen : {"ScreenDebug", "ScreenDebugData", "ScreenLogs"}) {
        const QString name = QString::fromLatin1(screen);
        // The name is copied because the loop variable is gone when the handler runs; the
        // navigator is held by reference and must outlive its routes.
        navigator.defineRoute(name, [&navigator, name](QVariantMap arguments) {
            const QUrl source = moduleFileUrl(QStringLiteral("Technician"), name + QStringLiteral(".qml"));
            return navigator.pushSlideRoute(FadeRoute(name, source, arguments));
        });
    }
}

} // namespace gs
