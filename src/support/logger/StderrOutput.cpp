/*
 * Writes the event as UTF-8 with one newline and flushes, so lines appear immediately.
 */
#include "support/logger/StderrOutput.h"

#include <cstdio>

namespace gs {

void StderrOutput::output(const OutputEvent& event) {
    const QByteArray bytes = event.text().toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace gs
