/*
 * Builds the service registry for one test on a manual clock and scheduler, and moves real and
 * virtual time together. The constructor registers the time sources and paths before the setup
 * calls, so that services resolved during setup find them, and opens the support library last.
 */
#include "support/TestServices.h"

#include "app/Di.h"
#include "app/services/ServiceRabbit.h"
#include "app/services/ServiceReconnectManager.h"
#include "config/ConfigProduct.h"
#include "support/SupportDi.h"
#include "support/logger/LimitedConsoleOutput.h"
#include "support/logger/LoggerSetup.h"
#include "support/storage/AppPaths.h"

#include <QTest>

namespace gs::test {

// The initializers rely on the member order in the class: m_home before m_homePath, and m_clock
// before the scheduler that refers to it.
TestServices::TestServices(bool withApp, const QString& home)
    : m_homePath(home.isEmpty() ? m_home.path() : home), m_clock(std::make_shared<ManualClock>()),
      m_scheduler(std::make_shared<ManualScheduler>(*m_clock)), m_log(std::make_shared<CapturingOutput>()) {
    auto& r = registry();
    r.registerSingleton<Clock>(m_clock);
    r.registerSingleton<Scheduler>(m_scheduler);
    r.registerSingleton<AppPaths>(std::make_shared<AppPaths>(m_homePath));
    if (withApp) {
        InstallationSettings settings;
        settings.home = m_homePath;
        settings.logToStderr = false;
        r.registerSingleton<Config>(std::make_shared<ConfigProduct>(settings));
        await(setupDI());
        // setupDI builds the logger with its own outputs; rebuild it to capture every line too.
        r.unregister<LimitedConsoleOutput>();
        await(registerLogger(false, std::nullopt, {m_log}));
    } else {
        await(setupSupportDI({m_log}));
    }
    await(initAppSupport());
}

TestServices::~TestServices() = default;

// limitMs sets a number of turns, not a measured deadline: 30000 gives 600 turns of at least 40 ms
// each, and a value below 50 gives none, leaving only the final check.
bool TestServices::runUntil(const std::function<bool()>& condition, Milliseconds step, int limitMs) {
    for (int turn = 0; turn < limitMs / 50 && !condition(); ++turn) {
        QTest::qWait(40);
        advance(step);
    }
    return condition();
}

// The manager is disposed first so that it cannot answer the listener's shutdown with a new
// reconnect.
void TestServices::stopLink() {
    service<ServiceReconnectManager>()->onDispose();
    await(service<ServiceRabbit>()->onDispose());
}

} // namespace gs::test
