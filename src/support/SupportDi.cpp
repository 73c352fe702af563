/*
 * Fills the current ServiceRegistry with the support library's services, then sets up logging and,
 * in a separate step, opens the storage. Most services are registered as factories that run on
 * demand, so one service can look up another, such as the Scheduler, without depending on the
 * order of the lines here. setupSupportDI has to run before initAppSupport, which looks up the
 * storage registered by it.
 */
#include "support/SupportDi.h"

#include "support/debug/SlowRequestSetting.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/FramesDrawn.h"
#include "support/events/ToolsEventBus.h"
#include "support/logger/LoggerSetup.h"
#include "support/storage/AppPaths.h"
#include "support/storage/ToolsStorage.h"
#include "support/time/Clock.h"
#include "support/time/QtScheduler.h"
#include "support/tools/ToolsMapper.h"
#include "support/translator/TranslatorService.h"
#include "support/ui/ToolsFlushbar.h"
#include "support/ui/ToolsNavigator.h"
#include "support/ui/ToolsProgressIndicator.h"
#include "support/utils/UtilsTimer.h"

namespace gs {

// QCoro tasks start at once, so the registrations are in place when the call returns, even while
// the logger is still being awaited.
QCoro::Task<void> setupSupportDI(Logger::Outputs additionalListLogOutput) {
    auto& r = ServiceRegistry::current();
    if (!r.isRegistered<Clock>()) r.registerSingleton<Clock>(std::make_shared<SystemClock>());
    if (!r.isRegistered<Scheduler>()) r.registerSingleton<Scheduler>(std::make_shared<QtScheduler>());
    if (!r.isRegistered<AppPaths>()) r.registerSingleton<AppPaths>(std::make_shared<AppPaths>());

    r.registerLazySingleton<ToolsStorage>([] { return std::make_shared<ToolsStorage>(); });
    r.registerLazySingleton<ToolsFlushbar>([] { return std::make_shared<ToolsFlushbar>(service<Scheduler>()); });
    r.registerLazySingleton<ToolsNavigator>([] { return std::make_shared<ToolsNavigator>(Route{}); });
    r.registerLazySingleton<FramesDrawn>([] { return std::make_shared<FramesDrawn>(); });
    r.registerLazySingleton<ToolsMapper>([] { return std::make_shared<ToolsMapper>(); });
    r.registerLazySingleton<ToolsEventBus>([] { return std::make_shared<ToolsEventBus>(); });
    r.registerLazySingleton<TranslatorService>([] { return std::make_shared<TranslatorService>(); });
    r.registerLazySingleton<SlowRequestSetting>([] { return std::make_shared<SlowRequestSetting>(); });
    r.registerLazySingleton<ToolsProgressIndicator>(
        [] { return std::make_shared<ToolsProgressIndicator>(service<Scheduler>()); });
    r.registerFactoryParam<UtilsTimer, Milliseconds, UtilsTimer::Callback>(
        [](Milliseconds period, UtilsTimer::Callback callback) {
            // Each run of this factory builds a separate timer and hands it over already started,
            // so the caller must not expect to start it. The callback is moved into the timer.
            auto timer = std::make_shared<UtilsTimer>(service<Scheduler>(), period, std::move(callback));
            timer->start();
            return timer;
        });
    co_await registerLogger(false, std::nullopt, std::move(additionalListLogOutput));
}

QCoro::Task<void> initAppSupport() { co_await service<ToolsStorage>()->init(); }

} // namespace gs
