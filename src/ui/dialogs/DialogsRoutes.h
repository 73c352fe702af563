#pragma once

#include "support/ui/ToolsNavigator.h"

namespace gs {

// The dialogs the other groups open by name: "connect" (argument "isCancelable", true when left out).
void defineDialogsRoutes(ToolsNavigator& navigator);

} // namespace gs
