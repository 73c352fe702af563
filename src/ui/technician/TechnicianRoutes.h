#pragma once

#include "support/ui/ToolsNavigator.h"

namespace gs {

// The technician's dialogs ("settings_pin", "status") and pages ("ScreenDebug", "ScreenDebugData",
// "ScreenLogs", each given the route's arguments), opened by name.
void defineTechnicianRoutes(ToolsNavigator& navigator);

} // namespace gs
