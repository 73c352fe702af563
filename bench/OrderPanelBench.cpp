// How fast the order panel follows the cashier: the time from `setContext` to the next frame for new
// orders and for small changes to open ones, offscreen, beside the anchor (a plain Qt Quick ListView of
// the same rows, built with this program and run by it). Prints a table of medians and p90s with the
// ratio of the medians. Run: cmake --build build --target order_panel_bench && build/bench/order_panel_bench [rounds]
#include "app/App.h"
#include "app/models/AppContext.h"
#include "app/services/ServiceAppContext.h"
#include "config/ConfigProduct.h"
#include "support/di/ServiceRegistry.h"
#include "support/ui/ToolsNavigator.h"
#include "ui/shell/RootWindow.h"

#include "OrderScenarios.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace gs {
namespace {

using namespace std::chrono_literals;

constexpr double kFrameAt60HzMs = 1000.0 / 60.0;

// The anchor's lines: name, median and p90, tab-separated.
std::vector<bench::Timing> anchorTimings(int rounds) {
    QProcess anchor;
    anchor.start(QStringLiteral(ORDER_PANEL_ANCHOR), {QString::number(rounds)});
    anchor.waitForFinished(-1);
    std::vector<bench::Timing> timings;
    for (const QByteArray& line : anchor.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 3) timings.push_back({fields[1].toDouble(), fields[2].toDouble()});
    }
    return timings;
}

QCoro::Task<int> run(int rounds) {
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
    co_await bench::settle(window);

    const auto ours = co_await bench::timeScenarios(
        window, rounds,
        bench::ContextShow<AppContext>{
            [](const Json& json) { return AppContext::fromJson(json); },
            [](const AppContext& context) { service<ServiceAppContext>()->setContext(context); }});
    const auto anchor = anchorTimings(rounds);
    if (anchor.size() != ours.size()) {
        std::fprintf(stderr, "the anchor did not run: %s\n", ORDER_PANEL_ANCHOR);
        co_return 1;
    }

    std::printf("setContext -> next frame, offscreen, %d rounds; milliseconds, median (p90)\n\n", rounds);
    std::printf("| Order change | This program | Plain ListView (anchor) | Ratio |\n|---|---|---|---|\n");
    const auto scenarios = bench::orderScenarios(0);
    for (size_t i = 0; i < ours.size(); ++i)
        std::printf("| %s | %.1f (%.1f) | %.1f (%.1f) | %.1fx |\n", scenarios[i].name.c_str(), ours[i].median,
                    ours[i].p90, anchor[i].median, anchor[i].p90, ours[i].median / anchor[i].median);
    std::printf("\nOne frame at 60 Hz: %.1f ms\n", kFrameAt60HzMs);
    co_return 0;
}

} // namespace
} // namespace gs

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 7;
    int code = 1;
    auto start = [&]() -> QCoro::Task<void> {
        code = co_await gs::run(rounds);
        QCoreApplication::exit(code);
    };
    start();
    app.exec();
    return code;
}
