#include "app/App.h"
#include "config/ConfigProduct.h"
#include "platform/CommandLine.h"
#include "platform/DisplayAwake.h"
#include "platform/SingleInstance.h"
#include "platform/StopRequests.h"
#include "support/async/Async.h"
#include "ui/dialogs/WidgetAlertPresenter.h"
#include "ui/shell/LoopProbe.h"
#include "ui/shell/RootWindow.h"
#include "ui/shell/SceneLog.h"
#include "ui/shell/SceneScreenshots.h"

#include <QGuiApplication>
#include <QProcessEnvironment>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Switches for looking at the program from outside, each off when empty.
struct Watchers {
    QString sceneLog;    // where the window's scenes are written for end-to-end tests
    QString screenshots; // the folder for a picture of each scene
};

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
                      std::unique_ptr<gs::LoopProbe>& probe, Watchers watchers, HandedOver& handedOver) {
    try {
        co_await gs::App::start(product, std::move(arguments), [&root, &probe, &handedOver, product, watchers] {
            handedOver.start();
            const auto& settings = product->settings();
            if (!root.load(settings.screen, !settings.windowSize.isValid(), settings.windowSize)) {
                QCoreApplication::exit(1);
                return;
            }
            if (!watchers.sceneLog.isEmpty()) new gs::SceneLog(root.window(), watchers.sceneLog);
            if (!watchers.screenshots.isEmpty()) new gs::SceneScreenshots(root.window(), watchers.screenshots);
            gs::WidgetAlertPresenter::install();
            if (gs::LoopProbe::isWanted()) probe = std::make_unique<gs::LoopProbe>(root.window());
        });
    } catch (...) {
        // Start-up failed before a window existed: say why and end rather than sit invisible.
        gs::UnhandledErrors::report(std::current_exception());
        QCoreApplication::exit(1);
    }
}

} // namespace

int main(int argc, char* argv[]) {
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
    std::unique_ptr<gs::LoopProbe> probe;
    run(product, arguments, root, probe,
        {environment.value(QStringLiteral("GUEST_SCREEN_SCENE_LOG")),
         environment.value(QStringLiteral("GUEST_SCREEN_SCREENSHOTS"))},
        handedOver);
    return app.exec();
}
