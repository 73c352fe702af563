// How long a 300-position context takes from `setContext` to the next frame on screen, offscreen,
// beside the interval of one frame at 60 Hz. Run by hand; prints a small table.
#include "app/App.h"
#include "app/models/AppContext.h"
#include "app/services/ServiceAppContext.h"
#include "config/ConfigProduct.h"
#include "support/di/ServiceRegistry.h"
#include "support/ui/ToolsNavigator.h"
#include "ui/shell/RootWindow.h"

#include "LargeContext.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QCoroTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(GuestScreenPlugin)

namespace gs {
namespace {

using namespace std::chrono_literals;

constexpr int kRounds = 10;
constexpr double kFrameAt60HzMs = 1000.0 / 60.0;

// Two contexts that differ in every position, so each one is a real change on screen.
AppContext contextFor(int round) {
    Json json = bench::largeContext(300);
    json["order"]["number"] = std::to_string(1000 + round);
    for (Json& item : json["order"]["orderItems"])
        item["primary"]["name"] = item["primary"]["name"].get<std::string>() + (round % 2 ? " XL" : "");
    return AppContext::fromJson(json);
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(p * (values.size() - 1))];
}

QCoro::Task<int> run() {
    QTemporaryDir home;
    InstallationSettings settings;
    settings.home = home.path();
    settings.logToStderr = false;
    co_await App::init(std::make_shared<ConfigProduct>(settings));

    RootWindow root;
    if (!root.load({}, false)) co_return 1;
    QQuickWindow* window = root.window();
    window->resize(1280, 800);
    // An unpaired display asks for a code first; measure the bare home screen.
    while (service<ToolsNavigator>()->topName() != QStringLiteral("connect")) co_await QCoro::sleepFor(50ms);
    service<ToolsNavigator>()->clearBackStack();
    co_await QCoro::sleepFor(500ms);

    std::vector<AppContext> contexts;
    for (int round = 0; round < kRounds; ++round) contexts.push_back(contextFor(round));

    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        service<ServiceAppContext>()->setContext(contexts[round]);
        window->update(); // a frame follows even when nothing on screen changed
        co_await qCoro(window, &QQuickWindow::frameSwapped);
        times.push_back(clock.nsecsElapsed() / 1e6);
        co_await QCoro::sleepFor(2500ms); // the counters' 2-second runs come to rest
    }

    std::printf("setContext(300 positions) -> next frame, offscreen, %d rounds\n", kRounds);
    std::printf("  first   %8.2f ms\n", times.front());
    std::printf("  median  %8.2f ms\n", percentile(times, 0.5));
    std::printf("  p90     %8.2f ms\n", percentile(times, 0.9));
    std::printf("  max     %8.2f ms\n", *std::max_element(times.begin(), times.end()));
    std::printf("  one frame at 60 Hz: %.2f ms\n", kFrameAt60HzMs);
    co_return 0;
}

} // namespace
} // namespace gs

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int code = 1;
    auto start = [&]() -> QCoro::Task<void> {
        code = co_await gs::run();
        QCoreApplication::exit(code);
    };
    start();
    app.exec();
    return code;
}
