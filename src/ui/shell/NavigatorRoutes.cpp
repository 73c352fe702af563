/*
 * Ties route names to the code that opens them: three dialogs through their own show functions,
 * and three technician screens through slide routes built from the screen's name.
 */
#include "ui/shell/NavigatorRoutes.h"

#include "ui/dialogs/DialogConnectState.h"
#include "ui/kit/AssetUrl.h"
#include "ui/technician/DialogSettingsPinState.h"
#include "ui/technician/DialogStatus.h"

namespace gs {

void defineNavigatorRoutes(ToolsNavigator& navigator) {
    navigator.defineRoute(QStringLiteral("connect"), [](QVariantMap arguments) {
        // The dialog can be cancelled unless the caller passes isCancelable as false.
        return DialogConnectState::show(arguments.value(QStringLiteral("isCancelable"), true).toBool());
    });
    navigator.defineRoute(QStringLiteral("settings_pin"), [](QVariantMap) { return DialogSettingsPinState::show(); });
    navigator.defineRoute(QStringLiteral("status"), [](QVariantMap) { return DialogStatus::show(); });
    // The technician's pages, named after their types; each is given the route's arguments.
    for (const char* screen : {"ScreenDebug", "ScreenDebugData", "ScreenLogs"}) {
        const QString name = QString::fromLatin1(screen);
        // The name is captured by value because the loop's string is gone when the route is
        // opened; the navigator is captured by reference and must outlive the handler.
        navigator.defineRoute(name, [&navigator, name](QVariantMap arguments) {
            return navigator.pushSlideRoute(FadeRoute(name, moduleFileUrl(name + QStringLiteral(".qml")), arguments));
        });
    }
}

} // namespace gs
