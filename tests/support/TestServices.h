#pragma once

#include "support/CapturingOutput.h"
#include "support/QtPrinters.h"
#include "support/di/ServiceRegistry.h"
#include "support/time/ManualClock.h"
#include "support/time/ManualScheduler.h"

#include <QCoroTask>
#include <QTemporaryDir>

#include <functional>

#include <memory>

namespace gs::test {

// A fresh registry for one test: virtual clock and scheduler, a private home folder, the support
// library registered, its storage open, and every log line captured.
class TestServices {
public:
    // withApp: also registers Config and the application's services (setupDI). home: a folder to share
    // with a later instance (a restart); a private temporary one when empty.
    explicit TestServices(bool withApp = false, const QString& home = {});
    ~TestServices();

    ServiceRegistry& registry() { return m_scope.registry(); }
    ManualClock& clock() { return *m_clock; }
    ManualScheduler& scheduler() { return *m_scheduler; }
    CapturingOutput& log() { return *m_log; }
    QString home() const { return m_homePath; }

    void advance(Milliseconds by) { m_scheduler->advance(by); }

    // Lets real I/O (loopback servers, the broker) and virtual timers both move until the condition holds
    // or limitMs of real time has passed; answers the condition.
    bool runUntil(const std::function<bool()>& condition, Milliseconds step, int limitMs);

    // Ends the live link as the program's exit does: the reconnect manager first, then the listener.
    static void stopLink();

private:
    ScopedRegistry m_scope;
    QTemporaryDir m_home;
    QString m_homePath;
    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<ManualScheduler> m_scheduler;
    std::shared_ptr<CapturingOutput> m_log;
};

} // namespace gs::test

#include "support/TestServicesAwait.h"
