/*
 * Compacts the process's default heap through the Windows API, ignoring the result.
 */
#include "platform/MemoryRelease.h"

#include <windows.h>

namespace gs {

void releaseFreeMemory() { HeapCompact(GetProcessHeap(), 0); }

} // namespace gs
