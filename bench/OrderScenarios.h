#pragma once

// The order changes both columns of the order-panel benchmark measure, and how one is timed: the
// window first shows `before` and comes to rest, then the time runs from handing over `after` to the
// next frame on screen.
#include "LargeContext.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QElapsedTimer>
#include <QQuickWindow>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace gs::bench {

struct OrderScenario {
    std::string name;
    Json before;
    Json after;
};

inline Json orderOf(int positions, const std::string& id) {
    Json context = largeContext(positions);
    context["order"]["id"] = id;
    return context;
}

inline std::vector<OrderScenario> orderScenarios(int round) {
    const std::string id = "order-" + std::to_string(round);
    const std::string previous = "previous-" + std::to_string(round);
    std::vector<OrderScenario> scenarios;
    for (int n : {1, 5, 20, 50, 100, 300})
        scenarios.push_back({"a new " + std::to_string(n) + "-position order", orderOf(n, previous), orderOf(n, id)});
    for (int n : {5, 20, 50})
        scenarios.push_back({std::to_string(n) + " positions, one more added", orderOf(n, id), orderOf(n + 1, id)});
    Json changed = orderOf(50, id);
    changed["order"]["orderItems"][25]["primary"]["cost"] = 777;
    scenarios.push_back({"50 positions, one amount changed", orderOf(50, id), changed});
    Json removed = orderOf(20, id);
    removed["order"]["orderItems"].erase(10);
    scenarios.push_back({"20 positions, one removed", orderOf(20, id), removed});
    return scenarios;
}

// Waits until the window has drawn no frame for a while: animations and counters have come to rest.
inline QCoro::Task<void> settle(QQuickWindow* window) {
    using namespace std::chrono_literals;
    int frames = 0;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    for (int quiet = 0, seen = -1, waited = 0; quiet < 4 && waited < 100; ++waited) {
        quiet = frames == seen ? quiet + 1 : 0;
        seen = frames;
        co_await QCoro::sleepFor(60ms);
    }
    QObject::disconnect(connection);
}

// How a program takes a context: read from its JSON first (untimed), then shown (timed).
template <typename Read> struct ContextShow {
    std::function<Read(const Json&)> read;
    std::function<void(const Read&)> show;
};

// Milliseconds from showing `after` to the next frame, once `before` is on screen and at rest.
template <typename Read>
QCoro::Task<double> timeChange(QQuickWindow* window, const ContextShow<Read>& program, const OrderScenario& scenario) {
    program.show(program.read(scenario.before));
    window->update();
    co_await settle(window);
    const Read after = program.read(scenario.after);
    QElapsedTimer clock;
    clock.start();
    program.show(after);
    window->update(); // a frame follows even when nothing on screen changed
    co_await qCoro(window, &QQuickWindow::frameSwapped);
    co_return clock.nsecsElapsed() / 1e6;
}

struct Timing {
    double median = 0;
    double p90 = 0;
};

inline Timing timingOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto at = [&](double p) { return values[static_cast<size_t>(p * (values.size() - 1) + 0.5)]; };
    return {at(0.5), at(0.9)};
}

// Every scenario `rounds` times, the scenarios taking turns; the timings in the scenarios' order.
template <typename Read>
QCoro::Task<std::vector<Timing>> timeScenarios(QQuickWindow* window, int rounds, ContextShow<Read> program) {
    std::vector<std::vector<double>> times(orderScenarios(0).size());
    for (int round = 0; round < rounds; ++round) {
        const std::vector<OrderScenario> scenarios = orderScenarios(round);
        for (size_t i = 0; i < scenarios.size(); ++i)
            times[i].push_back(co_await timeChange(window, program, scenarios[i]));
    }
    std::vector<Timing> timings;
    for (const auto& values : times) timings.push_back(timingOf(values));
    co_return timings;
}

} // namespace gs::bench
