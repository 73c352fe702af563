#pragma once

#include "support/ui/ToolsNavigator.h"

namespace gs {

// Every group's routes on the navigator, and the routes that answer the lower groups' screen requests.
void defineNavigatorRoutes(ToolsNavigator& navigator);

} // namespace gs
