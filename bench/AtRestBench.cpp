// The whole program at rest beside a bare Qt Quick window, in one run: how soon each draws its first frame
// and how much memory it holds then and at its peak, and how many frames and how much CPU a still screen
// costs: the order screen without and with the promotion carousel, and the idle slideshow. A screen that
// pages by itself (carousel, slideshow) is counted between its turns as well.
//
//   bench/at_rest.sh            (starts a broker, builds, runs this, stops the broker)
//   at_rest_bench BROKER_ENV GUEST_SCREEN ANCHOR

#include "PairedDisplay.h"

#include "terminal-sim/simulator/TerminalSimulator.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Waited out before each measurement, so that frames and CPU spent on starting up or on bringing
// in a new screen do not count as rest.
constexpr qint64 kSettleMs = 4000;
// Two turns of a 6-second pager, with room either side.
constexpr qint64 kWindowMs = 13000;

using gs::Json;
using namespace gs::sim;
using namespace gs::bench;

// Twelve positions priced 100 to 111. Orders built here differ in id and number alone, so the
// screens with and without the carousel list the same rows.
Json order(int number) {
    Json items = Json::array();
    for (int i = 0; i < 12; ++i)
        items.push_back(Json{{"itemType", 1},
                             {"primary",
                              {{"name", "Позиция " + std::to_string(i)},
                               {"quantity", 1},
                               {"price", 100 + i},
                               {"cost", 100 + i},
                               {"modifiers", Json::array()}}}});
    return Json{{"orderItems", items},
                {"id", "order-" + std::to_string(number)},
                {"number", std::to_string(number)},
                {"discountAmount", 0},
                {"status", "New"}};
}

// An empty loyalty leaves the key out of the order altogether. That is how order 1 comes without
// the carousel, while order 2 passes the result of carousel() here.
Json orderScreen(int number, const Json& loyalty = Json::object()) {
    Json theOrder = order(number);
    if (!loyalty.empty()) theOrder["loyalty"] = loyalty;
    return Json{{"terminalId", kPluginTerminalId},
                {"roundingRule", "Down"},
                {"currentIikoScreen", "OrderScreen"},
                {"orderOpened", true},
                {"order", theOrder}};
}

// The picture addresses come from the simulator, so it has to stay alive for as long as the screen
// may load them.
Json carousel(const TerminalSimulator& simulator) {
    Json promotions = Json::array();
    for (const char* name : {"promo-breakfast", "promo-lemonade", "promo-second-coffee"})
        promotions.push_back(
            Json{{"name", "Акция"}, {"tags", {"Хит"}}, {"imageUrl", simulator.pictureUrl(name).toStdString()}});
    Json dishes = Json::array();
    for (const char* name : {"dish-raf", "dish-syrniki"})
        dishes.push_back(Json{{"name", "Блюдо"},
                              {"price", 230},
                              {"weight", 180},
                              {"weightType", "г"},
                              {"imageUrl", simulator.pictureUrl(name).toStdString()}});
    return Json{{"promotions", promotions}, {"recommendations", dishes}};
}

// There is no order in this context and orderOpened is false, which makes it the idle screen.
// Three pictures give the slideshow something to turn between.
Json slideshow(const TerminalSimulator& simulator) {
    Json images = Json::array();
    for (const char* name : {"greeting-morning", "greeting-season", "greeting-points"})
        images.push_back(simulator.pictureUrl(name).toStdString());
    return Json{{"terminalId", kPluginTerminalId}, {"orderOpened", false}, {"greetingPromoImages", images}};
}

// Frames and CPU over one window of a still screen.
struct Rest {
    // Counts every frame of the window, page turns included; betweenTurnsPerSecond leaves the
    // turns out.
    double framesPerSecond = 0;
    int turns = 0;
    double betweenTurnsPerSecond = 0;
    double cpuPercent = 0;
    qint64 rssMb = 0;
};

// Frames closer than this belong to one movement.
constexpr qint64 kSameMovementMs = 150;
// A movement no longer than this is a page turn (500 ms and its last frames).
constexpr qint64 kLongestTurnMs = 800;

// Blocks for the whole window, since the condition given to runUntil never holds. The caller must
// let the screen settle first, because whatever is drawn in the window is counted.
Rest measure(const ProbedProcess& process) {
    const qint64 start = monotonicMs();
    const qint64 cpuBefore = process.cpuMs();
    runUntil([] { return false; }, kWindowMs);
    const qint64 end = monotonicMs();
    // The process's CPU counter runs from its start, so the difference leaves out what it spent
    // before the window.
    const qint64 cpu = process.cpuMs() - cpuBefore;
    std::vector<qint64> frames;
    // The process keeps its frames from the start on, so earlier ones are dropped here. The
    // comparison needs frame times and monotonicMs() to be on the same clock.
    for (qint64 at : process.frames())
        if (at >= start && at < end) frames.push_back(at);
    Rest rest;
    const double seconds = double(end - start) / 1000;
    rest.framesPerSecond = double(frames.size()) / seconds;
    // CPU milliseconds over wall milliseconds: 130 ms of CPU in a 13000 ms window gives 1.0 %.
    rest.cpuPercent = 100.0 * double(cpu) / double(end - start);
    size_t inTurns = 0;
    // Splits the frames into movements, each reaching as far as the next gap of 150 ms or more.
    // Frames at 0, 16, 32 and 6000 ms give a movement of three frames, counted as one turn, and a
    // lone frame, which counts as between turns.
    for (size_t first = 0; first < frames.size();) {
        size_t last = first;
        while (last + 1 < frames.size() && frames[last + 1] - frames[last] < kSameMovementMs) ++last;
        // A lone frame is no turn, and neither is a long movement: an animation running through
        // the whole window is one movement of about 13 s, so all its frames stay in the count
        // between turns.
        if (last > first && frames[last] - frames[first] <= kLongestTurnMs) {
            ++rest.turns;
            inTurns += last - first + 1;
        }
        first = last + 1;
    }
    // Divided by the whole window, not by the time left outside the turns, so it can be compared
    // directly with framesPerSecond.
    rest.betweenTurnsPerSecond = double(frames.size() - inTurns) / seconds;
    rest.rssMb = process.statusKb("VmRSS:") / 1024;
    return rest;
}

QString restText(const Rest& rest) {
    return QStringLiteral("%1 frames/s (%2 turns, %3/s between), %4 % CPU, %5 MB")
        .arg(rest.framesPerSecond, 0, 'f', 1)
        .arg(rest.turns)
        .arg(rest.betweenTurnsPerSecond, 0, 'f', 1)
        .arg(rest.cpuPercent, 0, 'f', 1)
        .arg(rest.rssMb);
}

// A dash stands in when the anchor has no usable value, such as the -1 of a first frame that did
// not come, or zero.
QString ratio(double value, double anchor) {
    return anchor > 0 ? QStringLiteral("%1x").arg(value / anchor, 0, 'f', 2) : QStringLiteral("-");
}

// The defaults are what firstFrame() returns when no frame came in time.
struct Start {
    qint64 firstFrameMs = -1;
    qint64 firstFrameKb = 0;
};

// The time is taken from the process's own start to its first recorded frame, so how late this
// wait notices the frame does not change the result.
Start firstFrame(const ProbedProcess& process) {
    if (!runUntil([&] { return !process.frames().empty(); }, 60000)) return {};
    return {process.frames().front() - process.startedAt(), process.firstFrameKb()};
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv); // the simulator draws its pictures
    const std::optional<QStringList> arguments = benchArguments(4, "at_rest_bench BROKER_ENV GUEST_SCREEN ANCHOR");
    if (!arguments) return 2;
    const QStringList& args = *arguments;
    BenchTerminal terminal(args[1], QStringLiteral("at-rest-bench"));

    ProbedProcess anchor(args[3], {}, QProcessEnvironment::systemEnvironment());
    const Start anchorStart = firstFrame(anchor);
    runUntil([] { return false; }, kSettleMs);
    const Rest anchorRest = measure(anchor);
    const qint64 anchorPeakKb = anchor.statusKb("VmHWM:");

    PairedDisplay display(args[2], terminal.simulator);
    // Awaited before pairing begins, so the figure is for the program's first screen, as with the
    // anchor, and not for an order.
    const Start start = firstFrame(display);
    // An empty string means success. The order is built in a callback because its envelope needs
    // the display's address, which is known once pairing is done.
    const QString failed = startPaired(display, terminal.simulator, terminal.publisher, std::nullopt, 1,
                                       [](const DisplayAddress& address) { return envelope(address, orderScreen(1)); });
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failed));
        return 1;
    }
    const QString queue = terminal.simulator.display()->queueName();
    runUntil([] { return false; }, kSettleMs);
    const Rest still = measure(display);

    // The new number, 2, lets hasDrawn() tell this screen from order 1, which is still showing
    // when the context is sent.
    terminal.publisher.play(
        queue, {{0, envelope(*terminal.simulator.display(), orderScreen(2, carousel(terminal.simulator)))}});
    runUntil([&] { return display.hasDrawn(2); }, 30000);
    runUntil([] { return false; }, kSettleMs);
    const Rest withCarousel = measure(display);

    // The slideshow carries no order number to wait for, so the settling time alone covers the
    // change of screen.
    terminal.publisher.play(queue, {{0, envelope(*terminal.simulator.display(), slideshow(terminal.simulator))}});
    runUntil([] { return false; }, kSettleMs);
    const Rest idle = measure(display);
    // Read last, so the peak covers start, pairing and all three screens.
    const qint64 peakKb = display.statusKb("VmHWM:");

    print(QStringLiteral("| at rest | bare Qt Quick window | guest-screen | ratio |"));
    print(QStringLiteral("|---|---|---|---|"));
    print(QStringLiteral("| first frame (s) | %1 | %2 | %3 |")
              .arg(anchorStart.firstFrameMs / 1000.0, 0, 'f', 2)
              .arg(start.firstFrameMs / 1000.0, 0, 'f', 2)
              .arg(ratio(double(start.firstFrameMs), double(anchorStart.firstFrameMs))));
    // Megabytes are cut to whole numbers for display, but the ratio is taken from the kilobytes
    // and so may differ slightly from the one the printed figures give.
    print(QStringLiteral("| RSS at first frame (MB) | %1 | %2 | %3 |")
              .arg(anchorStart.firstFrameKb / 1024)
              .arg(start.firstFrameKb / 1024)
              .arg(ratio(double(start.firstFrameKb), double(anchorStart.firstFrameKb))));
    print(QStringLiteral("| peak RSS (MB) | %1 | %2 | %3 |")
              .arg(anchorPeakKb / 1024)
              .arg(peakKb / 1024)
              .arg(ratio(double(peakKb), double(anchorPeakKb))));
    // The anchor has a single scene and is measured once, so its text is repeated in each of the
    // three rows below.
    const QString anchorText = restText(anchorRest);
    print(QStringLiteral("| still order screen | %1 | %2 | |").arg(anchorText, restText(still)));
    print(QStringLiteral("| order screen and carousel | %1 | %2 | |").arg(anchorText, restText(withCarousel)));
    print(QStringLiteral("| idle slideshow | %1 | %2 | |").arg(anchorText, restText(idle)));
    return 0;
}
