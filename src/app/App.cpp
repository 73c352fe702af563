/*
 * Brings the application up in a fixed order: configuration and registrations first, then the
 * services one after another, then the pairing from the command line, and last the UI runner,
 * which is handed to the error tracker. Objects are shared through the service registry, so a step
 * may only look up what an earlier one registered. A command line arriving later takes the same
 * parsing path and additionally asks for a reconnect. Uncaught errors and toolkit errors meet in
 * one function that logs and reports them.
 */
#include "app/App.h"

#include "app/Di.h"
#include "app/services/ServiceAppContext.h"
#include "app/services/ServiceAuth.h"
#include "app/services/ServiceConnectionHealth.h"
#include "app/services/ServiceDevice.h"
#include "app/services/ServiceHealthMetrics.h"
#include "app/services/ServiceLinkWatch.h"
#include "app/services/ServiceLogSender.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceReconnectManager.h"
#include "app/services/ServiceTerminals.h"
#include "branding/services/ServiceAssets.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "branding/services/ServiceLumoraDebug.h"
#include "branding/translate/Translate.h"
#include "platform/ErrorTracker.h"
#include "support/AppSupport.h"
#include "support/SupportDi.h"
#include "support/async/UnhandledErrors.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/logger/Log.h"
#include "support/logger/Logger.h"
#include "support/storage/AppPaths.h"

#include <cstdio>

namespace gs {

namespace {

// Works at any stage of start-up: without a shared logger the text goes to standard error, and
// without a registered tracker the report is skipped.
void logUnhandled(const QString& error) {
    // No portable stack trace exists here; the line keeps its place for one.
    const QString text = QStringLiteral("Unhandled error: ") + error + QStringLiteral("\n");
    if (Logger* logger = sharedLogger())
        logger->e(text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
    // Errors nobody caught go to error tracking too (off until its client is initialised).
    if (ServiceRegistry::current().isRegistered<ErrorTracker>())
        service<ErrorTracker>()->captureException(QStringLiteral("UnhandledError"), error);
}

} // namespace

void App::handleToolkitError(const QString& error) {
    std::fprintf(stderr, "%s\n", qPrintable(error)); // the toolkit's own console presentation
    logUnhandled(error);
}

QCoro::Task<void> App::init(std::shared_ptr<Config> product) {
    AppSupport::color_flushbar_message = QColor(0x8F, 0xC0, 0x56);
    auto& r = ServiceRegistry::current();
    // Must precede `setupDI`, which reads the configuration straight away to choose the log
    // outputs.
    r.registerSingleton<Config>(product);
    // An `AppPaths` registered beforehand is kept, so a caller can choose other folders.
    if (!r.isRegistered<AppPaths>()) r.registerSingleton<AppPaths>(std::make_shared<AppPaths>(product->homeDir()));

    co_await setupDI();

    // Set only after `setupDI`, so that the logger and tracker it uses are already registered.
    UnhandledErrors::setHandler(logUnhandled);

    co_await initAppSupport();
    // Each awaited step finishes before the next begins.
    co_await service<Translate>()->init();
    co_await service<ServiceLumoraBuildConfig>()->init();
    co_await service<ServiceAssets>()->init();
    service<ServiceAuth>()->init();
    service<ServiceDevice>()->init();
    co_await service<ServiceDevice>()->getDeviceName();
    service<ServicePayloads>()->init();
    service<ServiceTerminals>()->init();
    // The lookup alone creates this lazily registered singleton; nothing else is called on it
    // here.
    service<ServiceAppContext>();
    service<ServiceConnectionHealth>()->init();
    service<ServiceLinkWatch>()->init();
    service<ServiceHealthMetrics>()->init();
    service<ServiceDisplayScale>()->setTextScale(product->textScale());
    // Debug mode stays on and unlocked from here until `openHome` turns it off.
    service<ServiceLumoraDebug>()->setDebugEnabled(true);
    service<ServiceLumoraDebug>()->setDebugLocked(false);
}

void App::openHome() {
    service<ServiceLogSender>()->init();
    service<ServiceLumoraDebug>()->setDebugEnabled(false);
}

std::optional<PayloadData> App::tryParsePayloadData(const QStringList& arguments) {
    logI(QStringLiteral("tryParsePayloadData in args [") + arguments.join(QStringLiteral(", ")) + QLatin1Char(']'));
    if (arguments.isEmpty()) {
        logI(QStringLiteral("Args is empty skip"));
        return std::nullopt;
    }
    try {
        // Joining with spaces restores JSON that a shell split into words: `{"a":` and `1}` become
        // `{"a": 1}`. Anything thrown while parsing, checking or converting is logged and ends as
        // no payload.
        const Json json = parseJson(arguments.join(QLatin1Char(' ')).toUtf8());
        requireObject(json, "payload");
        logI(QStringLiteral("step1 json ") + toQString(json.dump()));
        PayloadData data = PayloadData::fromJson(json);
        logI(QStringLiteral("step2 payload ") + toQString(json.dump()));
        return data;
    } catch (const std::exception& e) {
        logE(QStringLiteral("Error parse args"), toQString(e.what()));
        return std::nullopt;
    }
}

bool App::applyCommandLine(const QStringList& arguments) {
    // Overwritten even when nothing parses, so a later unusable command line empties
    // `startPayloadData` while the pairing held by `ServicePayloads` stays.
    startPayloadData = tryParsePayloadData(arguments);
    if (startPayloadData) service<ServicePayloads>()->setData(RootPayload{1, *startPayloadData});
    return startPayloadData.has_value();
}

void App::takeOverCommandLine(const QStringList& arguments) {
    // The running link is left alone unless a new pairing was actually applied.
    if (applyCommandLine(arguments))
        service<ServiceReconnectManager>()->requestFullReconnect(QStringLiteral("command_line"));
}

// Product, arguments and runner are taken by value, so they live in the coroutine's frame while it
// is suspended.
QCoro::Task<void> App::start(std::shared_ptr<Config> product, QStringList arguments, UiRunner runApp) {
    co_await init(std::move(product));
    // Has to follow `init`, which registers and initialises the `ServicePayloads` that receives
    // the pairing.
    applyCommandLine(arguments);
    ErrorTrackerOptions options;
    options.dsn = service<Config>()->errorTrackingDsn();
    // `runApp` is not called here; starting the UI is left to the tracker's `init`.
    service<ErrorTracker>()->init(options, runApp);
}

} // namespace gs
