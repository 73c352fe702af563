#pragma once

#include <QString>

#include <functional>

namespace gs::sim {

// Hands every line typed on standard input to the application's event loop. Reading blocks, so it
// runs on a thread of its own, left behind when the process ends; lines are only handled while the
// event loop runs. Call once, after the QCoreApplication exists.
void readConsoleLines(std::function<void(const QString& line)> onLine);

} // namespace gs::sim
