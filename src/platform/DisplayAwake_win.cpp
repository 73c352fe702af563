#include "platform/DisplayAwake.h"

#include "support/logger/Log.h"

#include <windows.h>

namespace gs {

// The system keeps the state per thread, so nothing else needs holding.
struct DisplayAwake::Hold {};

DisplayAwake::DisplayAwake() {
    if (SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED) == 0)
        logW(QStringLiteral("The display is not kept awake: error %1").arg(GetLastError()));
}

DisplayAwake::~DisplayAwake() { SetThreadExecutionState(ES_CONTINUOUS); }

} // namespace gs
