/*
 * Registers the logger and its outputs as lazy singletons and swaps them when file logging is
 * switched. registerLogger only installs factories, which build the objects on first use.
 * updateLogger saves what must survive, unregisters the old outputs, calls registerLogger and
 * replays the saved lines into the new logger.
 */
#include "support/logger/LoggerSetup.h"

#include "support/di/ServiceRegistry.h"
#include "support/logger/LimitedConsoleOutput.h"
#include "support/logger/Log.h"
#include "support/storage/AppPaths.h"
#include "support/time/Clock.h"
#include "support/time/Scheduler.h"

namespace gs {

QCoro::Task<void> registerLogger(bool saveToFile, std::optional<FileLimits> limits,
                                 Logger::Outputs additionalListLogOutput) {
    auto& registry = ServiceRegistry::current();
    if (registry.isRegistered<Logger>()) registry.unregister<Logger>();

    registry.registerLazySingleton<LimitedConsoleOutput>([] { return std::make_shared<LimitedConsoleOutput>(); });
    if (saveToFile) {
        // The folder and limits are resolved now and captured by value, because the factory runs
        // after this coroutine has ended.
        const QString dir = registry.get<AppPaths>()->documentsDir();
        const FileLimits fileLimits = limits.value_or(FileLimits{});
        registry.registerLazySingleton<LimitedFileOutput>(
            [dir, fileLimits] { return std::make_shared<LimitedFileOutput>(dir, fileLimits); });
    }
    // The vector order is the delivery order: console buffer, file, then the additional outputs.
    registry.registerLazySingleton<Logger>([saveToFile, additional = std::move(additionalListLogOutput)] {
        auto& r = ServiceRegistry::current();
        Logger::Outputs outputs{r.get<LimitedConsoleOutput>()};
        if (saveToFile) outputs.push_back(r.get<LimitedFileOutput>());
        return std::make_shared<Logger>(r.get<Clock>(), std::move(outputs), additional);
    });
    co_return;
}

QCoro::Task<void> updateLogger(bool saveToFile) {
    auto& registry = ServiceRegistry::current();
    // The registration of the file output doubles as the record of the current mode, so an
    // unchanged setting ends here and nothing is replayed.
    if (registry.isRegistered<LimitedFileOutput>() == saveToFile) co_return;

    // Keep the outputs given at start-up (log shipping, standard error) across the rebuild.
    Logger::Outputs additional;
    if (registry.isRegistered<Logger>()) additional = registry.get<Logger>()->additionalOutputs();

    QStringList history;
    if (registry.isRegistered<LimitedConsoleOutput>()) {
        // Copied as text before the buffer that holds the events is unregistered.
        for (const OutputEvent& event : registry.get<LimitedConsoleOutput>()->getCash()) history << event.text();
    }
    std::optional<FileLimits> limits;
    if (registry.isRegistered<LimitedFileOutput>()) {
        limits = registry.get<LimitedFileOutput>()->limits();
        registry.unregister<LimitedFileOutput>();
    }
    if (registry.isRegistered<LimitedConsoleOutput>()) registry.unregister<LimitedConsoleOutput>();

    co_await registerLogger(saveToFile, limits, std::move(additional));

    auto scheduler = registry.get<Scheduler>();
    for (const QString& text : history) {
        // The logger is looked up anew in each round, since it may be replaced during the sleep. A
        // replayed line keeps its old time and label inside a new Info message; 100 lines take at
        // least a second.
        if (Logger* logger = sharedLogger()) logger->i(text);
        co_await scheduler->sleep(Milliseconds(10));
    }
}

} // namespace gs
