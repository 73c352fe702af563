#include "platform/ResidentMemory.h"

// psapi.h needs the types of windows.h first.
#include <windows.h>

#include <psapi.h>

namespace gs {

std::optional<qint64> residentMemoryBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return std::nullopt;
    return static_cast<qint64>(counters.WorkingSetSize);
}

} // namespace gs
