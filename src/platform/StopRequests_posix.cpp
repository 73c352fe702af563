#include "platform/StopRequests.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>

namespace gs {

namespace {
volatile std::sig_atomic_t stopRequested = 0;
} // namespace

// A signal handler may only set a flag; a timer on the main thread looks at it.
void quitOnStopRequests() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
    auto* watch = new QTimer(QCoreApplication::instance());
    QObject::connect(watch, &QTimer::timeout, [] {
        if (stopRequested) QCoreApplication::quit();
    });
    watch->start(200);
}

} // namespace gs
