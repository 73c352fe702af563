#pragma once

#include "support/ui/ToolsNavigator.h"

namespace gs {

// The dialogs and screens the groups open for one another by name, defined on the navigator.
void defineNavigatorRoutes(ToolsNavigator& navigator);

} // namespace gs
