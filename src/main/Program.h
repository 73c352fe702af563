#pragma once

#include <functional>

class QQuickWindow;

namespace gs {

// Called once the root window has loaded, for aids that watch it.
using WindowWatch = std::function<void(QQuickWindow*)>;

// The whole program, from its command line to the end of its event loop; what main() returns. The
// program passes no watch; its twin for tests and benches passes the probes.
int runProgram(int argc, char* argv[], WindowWatch watch = {});

} // namespace gs
