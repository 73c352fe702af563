#pragma once

namespace gs {

// Ends the application's event loop when the user asks the program to stop (Ctrl-C, or SIGTERM on
// POSIX), on the main thread: Windows calls its console handler on a thread of its own, and objects
// with timers must be destroyed on the thread that owns them.
void quitOnStopRequests();

} // namespace gs
