#pragma once

namespace gs {

// Hands memory the allocator holds free back to the system, so the process shrinks again after a
// large context has been replaced by a small one.
void releaseFreeMemory();

} // namespace gs
