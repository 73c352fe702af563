#include "app/Di.h"

#include "app/services/ServiceAppContext.h"
#include "app/services/ServiceConnectionHealth.h"
#include "app/services/ServiceDevice.h"
#include "app/services/ServiceDisplayScale.h"
#include "app/services/ServicePayloads.h"
#include "app/tools/ToolsMapperDecimal.h"
#include "config/Config.h"
#include "support/SupportDi.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/StderrOutput.h"
#include "support/time/Clock.h"
#include "support/time/Scheduler.h"

namespace gs {

QCoro::Task<void> setupDI() {
    auto& r = ServiceRegistry::current();

    Logger::Outputs additionalOutputs;
    if (service<Config>()->logToStderr()) additionalOutputs.push_back(std::make_shared<StderrOutput>());
    co_await setupSupportDI(std::move(additionalOutputs));

    r.registerLazySingleton<ServicePayloads>([] { return std::make_shared<ServicePayloads>(); });
    r.registerLazySingleton<ServiceAppContext>([] { return std::make_shared<ServiceAppContext>(); });
    r.registerLazySingleton<ServiceConnectionHealth>(
        [] { return std::make_shared<ServiceConnectionHealth>(service<Clock>(), service<Scheduler>()); });
    r.registerLazySingleton<ServiceDevice>([] { return std::make_shared<ServiceDevice>(); });
    r.registerLazySingleton<ServiceDisplayScale>([] { return std::make_shared<ServiceDisplayScale>(); });
    r.registerLazySingleton<ToolsMapperDecimal>([] { return std::make_shared<ToolsMapperDecimal>(); });
}

} // namespace gs
