#include "support/async/UnhandledErrors.h"

#include <cstdio>

namespace gs {

namespace {
UnhandledErrors::Handler& handler() {
    static UnhandledErrors::Handler instance;
    return instance;
}
} // namespace

void UnhandledErrors::setHandler(Handler h) { handler() = std::move(h); }

void UnhandledErrors::report(std::exception_ptr error) { report(describe(error)); }

void UnhandledErrors::report(const QString& error) {
    if (handler()) {
        handler()(error);
        return;
    }
    std::fprintf(stderr, "Unhandled error: %s\n", qPrintable(error));
}

QString UnhandledErrors::describe(std::exception_ptr error) {
    if (!error) return QStringLiteral("unknown error");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace gs
