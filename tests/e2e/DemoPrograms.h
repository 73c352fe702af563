#pragma once

#include <QProcessEnvironment>
#include <QSize>
#include <QStringList>

namespace gs::test {

// The display's window in the end-to-end runs.
inline constexpr QSize kDemoWindow{1280, 800};

// The terminal simulator's arguments: the test broker, a free port, then `options`.
QStringList simulatorArguments(const QStringList& options);

// The display's environment beside the simulator at `simulatorUrl`: offscreen in a kDemoWindow window,
// everything it writes under `home`, its log on its output.
QProcessEnvironment displayEnvironment(const QString& home, const QString& simulatorUrl);

} // namespace gs::test
