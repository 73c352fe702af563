// The log file of an earlier run as the log viewer reads it: lines with their time and level, and
// request lines picked apart into url, code, headers and data.
#include "FuzzInput.h"

#include "ui/technician/LogItem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gs::mapLogs(QString::fromUtf8(gs::fuzz::bytes(data, size)).split(QLatin1Char('\n')), true);
    return 0;
}
