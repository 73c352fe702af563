/*
 * Defines the dialog and technician routes, then registers the table that turns screen requests
 * into route names.
 */
#include "ui/shell/NavigatorRoutes.h"

#include "support/di/ServiceRegistry.h"
#include "ui/dialogs/DialogsRoutes.h"
#include "ui/kit/ScreenRequest.h"
#include "ui/technician/TechnicianRoutes.h"

namespace gs {

void defineNavigatorRoutes(ToolsNavigator& navigator) {
    defineDialogsRoutes(navigator);
    defineTechnicianRoutes(navigator);
    auto& registry = ServiceRegistry::current();
    // A table registered earlier is kept, so a repeated call defines the routes again but does not
    // replace it.
    if (registry.isRegistered<ScreenRequests>()) return;
    registry.registerSingleton(std::make_shared<ScreenRequests>(std::map<ScreenRequest, QString>{
        {ScreenRequest::SettingsPin, QStringLiteral("settings_pin")},
        {ScreenRequest::Status, QStringLiteral("status")},
        {ScreenRequest::DebugScreen, QStringLiteral("ScreenDebug")},
        {ScreenRequest::DebugData, QStringLiteral("ScreenDebugData")},
    }));
}

} // namespace gs
