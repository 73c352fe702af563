#include "main/Program.h"

#include "app/App.h"
#include "config/ConfigProduct.h"
#include "platform/CommandLine.h"
#include "platform/DisplayAwake.h"
#include "platform/SingleInstance.h"
#include "platform/StopRequests.h"
#include "support/async/Async.h"
#include "ui/dialogs/WidgetAlertPresenter.h"
#include "ui/shell/RootWindow.h"

#include <QGuiApplication>
#include <QProcessEnvironment>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Command lines of later starts: kept until the start-up has registered the services that apply them.
struct HandedOver {
    bool started = false;
    std::vector<QStringList> waiting;

    void receive(const QStringList& arguments) {
        if (started)
            gs::App::takeOverCommandLine(arguments);
        else
            waiting.push_back(arguments);
    }
    void start() {
        started = true;
        for (const QStringList& arguments : std::exchange(waiting, {})) gs::App::takeOverCommandLine(arguments);
    }
};

QCoro::Task<void> run(std::shared_ptr<gs::ConfigProduct> product, QStringList arguments, gs::RootWindow& root,
                      gs::WindowWatch watch, HandedOver& handedOver) {
    try {
        co_await gs::App::start(product, std::move(arguments), [&root, &handedOver, product, watch] {
            handedOver.start();
            const auto& settings = product->settings();
            if (!root.load(settings.screen, !settings.windowSize.isValid(), settings.windowSize)) {
                QCoreApplication::exit(1);
                return;
            }
            if (watch) watch(root.window());
            gs::WidgetAlertPresenter::install();
        });
    } catch (...) {
        // Start-up failed before a window existed: say why and end rather than sit invisible.
        gs::UnhandledErrors::report(std::current_exception());
        QCoreApplication::exit(1);
    }
}

} // namespace

int gs::runProgram(int argc, char* argv[], WindowWatch watch) {
    // The pairing payload may be split over several arguments; Qt must not see (or eat) any of them. Read
    // before Qt starts: with its argument count changed, QCoreApplication::arguments() no longer reads the
    // wide command line on Windows.
    const QStringList arguments = gs::commandLineArguments(argc, argv);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("guest-screen"));
    QGuiApplication::setApplicationName(QStringLiteral("guest-screen"));
    gs::quitOnStopRequests();

    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::shared_ptr<gs::ConfigProduct> product;
    try {
        const QString file = gs::InstallationSettings::findFile(QCoreApplication::applicationDirPath());
        product = std::make_shared<gs::ConfigProduct>(gs::InstallationSettings::load(file, environment));
    } catch (const gs::SettingsError& e) {
        std::fprintf(stderr, "guest-screen: cannot start: %s\n", e.what());
        return 2;
    }

    // The plugin of the terminal starts the program again with a new pairing; one window keeps the queue.
    gs::SingleInstance instance(gs::SingleInstance::nameFor(product->settings().home));
    if (instance.handOver(arguments)) {
        std::printf("guest-screen: already running; the command line was handed to the running program\n");
        return 0;
    }
    HandedOver handedOver;
    if (!instance.listen([&handedOver](const QStringList& later) { handedOver.receive(later); }))
        std::fprintf(stderr, "guest-screen: later starts cannot hand their command line to this one\n");
    const gs::DisplayAwake awake;

    gs::RootWindow root;
    run(product, arguments, root, std::move(watch), handedOver);
    return app.exec();
}
