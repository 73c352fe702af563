/*
 * Fills the service registry, mostly with factories that run at the first lookup, so services may
 * refer to others registered further down. Order matters only around logging: the log sender is
 * registered and the log outputs are built before the support library's setup is awaited, and the
 * rest follows. Some interfaces are bound to a concrete service that has its own entry, so both
 * lookups reach one shared object. `Config` has to be registered beforehand, since it is read
 * during the setup itself.
 */
#include "app/Di.h"

#include "app/api/AuthRestClient.h"
#include "app/api/AuthSession.h"
#include "app/api/PayloadsRestClient.h"
#include "app/api/TerminalsRestClient.h"
#include "app/api/TranslatedRequestTexts.h"
#include "app/services/AmqpService.h"
#include "app/services/FullReconnect.h"
#include "app/services/QueueListener.h"
#include "app/services/ServiceAppContext.h"
#include "app/services/ServiceAuth.h"
#include "app/services/ServiceConnectionHealth.h"
#include "app/services/ServiceDevice.h"
#include "app/services/ServiceDishImages.h"
#include "app/services/ServiceHealthMetrics.h"
#include "app/services/ServiceLinkWatch.h"
#include "app/services/ServiceLogSender.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceRabbit.h"
#include "app/services/ServiceReconnectManager.h"
#include "app/services/ServiceTerminals.h"
#include "app/tools/ToolsMapperDecimal.h"
#include "branding/services/ServiceAssets.h"
#include "branding/services/ServiceLumoraBaseUrl.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "branding/services/ServiceLumoraDebug.h"
#include "branding/services/ServiceLumoraDesign.h"
#include "branding/translate/Translate.h"
#include "config/Config.h"
#include "platform/HttpErrorTracker.h"
#include "support/SupportDi.h"
#include "support/assets/AssetBundle.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/logger/LogSenderOutput.h"
#include "support/logger/StderrOutput.h"
#include "support/time/Clock.h"
#include "support/time/Scheduler.h"
#include "support/ui/ToastAlertPresenter.h"

namespace gs {

// Callers must await this: everything from `Translate` on is registered only after the support
// setup has completed, and a lookup before that would not find it.
QCoro::Task<void> setupDI() {
    auto& r = ServiceRegistry::current();

    // Registered ahead of the support setup because the log output passed to it looks this service
    // up. Clock and Scheduler are looked up only when the factory runs, and this function does not
    // register them itself.
    r.registerLazySingleton<ServiceLogSender>([] {
        auto config = service<Config>();
        LogPushTarget target{config->logPushBaseUrl(), config->logPushUser(), config->logPushPassword()};
        return std::make_shared<ServiceLogSender>(std::move(target), service<Clock>(), service<Scheduler>());
    });
    // The sender is looked up for each event rather than captured, so building the output does not
    // create it; the first event logged does.
    Logger::Outputs additionalOutputs{
        std::make_shared<LogSenderOutput>([](const LogEvent& event) { service<ServiceLogSender>()->addLog(event); })};
    // Read immediately, unlike the lookups inside factories, which is why `Config` must already be
    // there. When it is off, the log sender is the only additional output.
    if (service<Config>()->logToStderr()) additionalOutputs.push_back(std::make_shared<StderrOutput>());
    co_await setupSupportDI(std::move(additionalOutputs));

    // Both languages are read when `Translate` is first looked up, which `App::init` does soon
    // after this setup.
    r.registerLazySingleton<Translate>([] {
        auto config = service<Config>();
        return std::make_shared<Translate>(config->language(), config->defaultLanguage());
    });
    r.registerLazySingleton<ServiceLumoraBuildConfig>([] {
        auto config = service<Config>();
        return std::make_shared<ServiceLumoraBuildConfig>(config->devConfigUrl(), config->devConfigSecret());
    });
    r.registerLazySingleton<ServiceLumoraDesign>([] { return std::make_shared<ServiceLumoraDesign>(); });
    r.registerLazySingleton<ServiceLumoraDebug>([] { return std::make_shared<ServiceLumoraDebug>(true); });
    r.registerLazySingleton<ServiceLumoraBaseUrl>([] { return std::make_shared<ServiceLumoraBaseUrl>(); });
    // The packaged files; tests may register their own bundle first.
    if (!r.isRegistered<AssetBundle>()) r.registerSingleton<AssetBundle>(std::make_shared<AssetBundle>());
    r.registerLazySingleton<ServiceAssets>([] { return std::make_shared<ServiceAssets>(); });
    // Entered under the interface, which is the type callers ask for: `App` checks
    // `isRegistered<ErrorTracker>()` and would not find an entry made under `HttpErrorTracker`.
    r.registerLazySingleton<ErrorTracker>(
        [] { return std::make_shared<HttpErrorTracker>(service<Scheduler>(), service<Clock>()); });
    // `ApiRequestCore` shows no alert when this entry is absent, so requests also work without a
    // presenter.
    r.registerLazySingleton<AlertPresenter>([] { return std::make_shared<ToastAlertPresenter>(); });
    r.registerLazySingleton<RequestTexts>([] { return std::make_shared<TranslatedRequestTexts>(); });
    r.registerLazySingleton<ServiceAuth>([] { return std::make_shared<ServiceAuth>(); });
    // Returns the existing `ServiceAuth` instead of making another. A second object would hold its
    // own session state, and `clearApp` called through `AuthSession` would miss the one that
    // `App::init` initialised. The explicit return type makes the lambda return the interface
    // pointer.
    r.registerLazySingleton<AuthSession>([]() -> std::shared_ptr<AuthSession> { return service<ServiceAuth>(); });
    r.registerLazySingleton<ServicePayloads>([] { return std::make_shared<ServicePayloads>(); });
    r.registerLazySingleton<ServiceTerminals>([] { return std::make_shared<ServiceTerminals>(); });
    r.registerLazySingleton<ServiceAppContext>([] { return std::make_shared<ServiceAppContext>(); });
    r.registerLazySingleton<ServiceConnectionHealth>(
        [] { return std::make_shared<ServiceConnectionHealth>(service<Clock>(), service<Scheduler>()); });
    r.registerLazySingleton<ServiceLinkWatch>(
        [] { return std::make_shared<ServiceLinkWatch>(service<Clock>(), service<Scheduler>()); });
    r.registerLazySingleton<ServiceHealthMetrics>([] {
        return std::make_shared<ServiceHealthMetrics>(service<Config>()->metricsDir(), service<Clock>(),
                                                      service<Scheduler>());
    });
    r.registerLazySingleton<ServiceDevice>([] { return std::make_shared<ServiceDevice>(); });
    r.registerLazySingleton<AmqpService>([] { return std::make_shared<AmqpService>(); });
    // Looking this up also creates the shared `AmqpService` if nothing has asked for it yet.
    r.registerLazySingleton<ServiceRabbit>([] { return std::make_shared<ServiceRabbit>(service<AmqpService>()); });
    r.registerLazySingleton<ServiceReconnectManager>([] { return std::make_shared<ServiceReconnectManager>(); });
    // The same sharing as for `AuthSession`: listening goes through the one `ServiceRabbit`.
    r.registerLazySingleton<QueueListener>([]() -> std::shared_ptr<QueueListener> { return service<ServiceRabbit>(); });
    // Reconnects asked for through the interface reach the same manager that
    // `App::takeOverCommandLine` uses.
    r.registerLazySingleton<FullReconnect>(
        []() -> std::shared_ptr<FullReconnect> { return service<ServiceReconnectManager>(); });
    // The base URL is read when the client is first looked up, so the configuration must be final
    // by then; the two clients below work alike.
    r.registerLazySingleton<AuthRestClient>(
        [] { return std::make_shared<AuthRestClient>(service<Config>()->authBaseUrl()); });
    r.registerLazySingleton<PayloadsRestClient>(
        [] { return std::make_shared<PayloadsRestClient>(service<Config>()->payloadsBaseUrl()); });
    r.registerLazySingleton<TerminalsRestClient>(
        [] { return std::make_shared<TerminalsRestClient>(service<Config>()->terminalsBaseUrl()); });
    // Created without a scale; `App::init` sets the text scale from the configuration afterwards.
    r.registerLazySingleton<ServiceDisplayScale>([] { return std::make_shared<ServiceDisplayScale>(); });
    r.registerLazySingleton<ToolsMapperDecimal>([] { return std::make_shared<ToolsMapperDecimal>(); });
    r.registerLazySingleton<ServiceDishImages>([] { return std::make_shared<ServiceDishImages>(); });
}

} // namespace gs
