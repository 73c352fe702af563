/*
 * Turns an error into text and passes it to the one installed handler, or to stderr while none is
 * set.
 */
#include "support/async/UnhandledErrors.h"

#include "support/tools/ErrorDescription.h"

#include <cstdio>

namespace gs {

namespace {
UnhandledErrors::Handler& handler() {
    // Built on first use, so it exists even for a report made during static initialisation.
    static UnhandledErrors::Handler instance;
    return instance;
}
} // namespace

void UnhandledErrors::setHandler(Handler h) { handler() = std::move(h); }

void UnhandledErrors::report(std::exception_ptr error) { report(errorText(error)); }

void UnhandledErrors::report(const QString& error) {
    if (handler()) {
        handler()(error);
        return;
    }
    std::fprintf(stderr, "Unhandled error: %s\n", qPrintable(error));
}

} // namespace gs
