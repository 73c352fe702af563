/*
 * Runs the whole start-up through App::init and then asks the registered services what it left
 * behind: a readable build config, a classic design and debug mode switched on. The registry is
 * scoped to the test, and home is a temporary folder that is deleted afterwards.
 */
#include "app/App.h"
#include "branding/services/DesignHelpers.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "branding/services/ServiceLumoraDebug.h"
#include "config/ConfigProduct.h"
#include "support/TestServicesAwait.h"
#include "support/di/ServiceRegistry.h"
#include "support/storage/AppPaths.h"
#include "support/storage/StorageKeys.h"
#include "support/storage/ToolsStorage.h"
#include "support/time/ManualClock.h"
#include "support/time/ManualScheduler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gs {
namespace {

TEST(StartUp, ReadsTheBrandingAndOpensTheDebugEntry) {
    ScopedRegistry scope;
    QTemporaryDir home;
    auto clock = std::make_shared<ManualClock>();
    // Clock and scheduler are registered before App::init runs, and the scheduler is built on this
    // same clock, so both follow one manual time.
    scope.registry().registerSingleton<Clock>(clock);
    scope.registry().registerSingleton<Scheduler>(std::make_shared<ManualScheduler>(*clock));
    InstallationSettings settings;
    settings.home = home.path();
    settings.logToStderr = false;

    test::await(App::init(std::make_shared<ConfigProduct>(settings)));

    EXPECT_NO_THROW(service<ServiceLumoraBuildConfig>()->getBuildConfig());
    EXPECT_TRUE(currentDesignConfig().isClassic());
    EXPECT_FALSE(service<ServiceLumoraDebug>()->debugLocked());
    // Checks the stored flag as well as the service's own answer below.
    EXPECT_TRUE(service<ToolsStorage>()->getBool(QString::fromLatin1(StorageKeys::debugEnabled)));
    EXPECT_TRUE(service<ServiceLumoraDebug>()->isDebugEnabled());
}

} // namespace
} // namespace gs
