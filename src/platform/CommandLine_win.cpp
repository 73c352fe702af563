#include "platform/CommandLine.h"

#include <windows.h>

// Needs windows.h before it.
#include <shellapi.h>

namespace gs {

QStringList commandLineArguments(int, char*[]) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    if (!wide) return arguments;
    for (int i = 1; i < count; ++i) arguments << QString::fromWCharArray(wide[i]);
    LocalFree(wide);
    return arguments;
}

} // namespace gs
