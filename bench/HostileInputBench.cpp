// Heavy and hostile input against the real program: each case starts a fresh guest-screen offscreen,
// paired with an in-process terminal simulator on loopback and a real broker, publishes its input to
// the display's queue and then one good context. The program's loop probe reports event-loop stalls
// and which order each drawn frame shows; memory is read from /proc.
//
//   bench/hostile_input.sh            (starts a broker, builds, runs this, stops the broker)
//   hostile_input_bench BROKER_ENV GUEST_SCREEN [CASE...]

#include "PairedDisplay.h"

#include "app/services/MessageRouter.h"
#include "terminal-sim/fakes/FakePictureServer.h"
#include "terminal-sim/simulator/TerminalSimulator.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using gs::Json;
using namespace gs::sim;
using namespace gs::bench;

// Used both for the last numbered context of a case and for the good context after it. The "not
// drawn in 30 s" text in run() repeats this figure, so the two must change together.
constexpr qint64 kNextContextWaitMs = 30000;
constexpr qint64 kSettleMs = 2000;
// Higher than any number the cases use (the longest flood ends at 6009), so frames of the input
// cannot pass for the good context.
constexpr int kNextOrder = 999999;
constexpr int kBaselineOrder = 1;

// Prices repeat every 50 positions, from 100 to 149, so they keep three digits however long the
// order is.
Json position(int i, int modifiers = 0) {
    Json mods = Json::array();
    for (int m = 0; m < modifiers; ++m)
        mods.push_back(Json{{"name", "Добавка " + std::to_string(m)}, {"quantity", 1}, {"price", 10}, {"cost", 10}});
    return Json{{"itemType", 1},
                {"primary",
                 {{"name", "Позиция " + std::to_string(i)},
                  {"quantity", 1},
                  {"price", 100 + i % 50},
                  {"cost", 100 + i % 50},
                  {"modifiers", mods}}}};
}

// Modifiers go to the first position alone, so one position can be made heavy while the rest stay
// plain.
Json order(int number, int positions, int modifiersOnFirst = 0) {
    Json items = Json::array();
    for (int i = 0; i < positions; ++i) items.push_back(position(i, i == 0 ? modifiersOnFirst : 0));
    return Json{{"orderItems", items},
                {"id", "order-" + std::to_string(number)},
                {"number", std::to_string(number)},
                {"discountAmount", 0},
                {"status", "New"}};
}

// Takes the order by value and moves it in, so a temporary of many thousand positions need not be
// copied here.
Json context(Json theOrder) {
    return Json{{"terminalId", kPluginTerminalId},
                {"roundingRule", "Down"},
                {"currentIikoScreen", "OrderScreen"},
                {"orderOpened", true},
                {"order", std::move(theOrder)}};
}

QByteArray normal(const DisplayAddress& display, int number) { return envelope(display, context(order(number, 20))); }

// One line of the table. If pairing fails, the numbers stay zero and next holds the reason.
struct Row {
    QString name;
    QString input;
    qint64 stallMs = 0;
    qint64 peakMb = 0;
    qint64 baselineMb = 0;
    qint64 afterMb = 0;
    QString next;
    QString latency;
};

// Per published context: how long until a frame showed it or a newer one.
QString latencyText(const ProbedProcess& display, const std::vector<int>& numbers, const std::vector<qint64>& times) {
    // numbers and times go together by index. A context replaced by a newer one before it was
    // drawn still gets a wait, up to the frame that showed the newer one.
    std::vector<qint64> waits;
    int neverShown = 0;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const qint64 at = display.drawnAtOrAfter(numbers[i], times[i]);
        if (at < 0)
            ++neverShown;
        else
            waits.push_back(at - times[i]);
    }
    // Must come before the percentiles: with no waits, size() - 1 would wrap around and back()
    // would have nothing to return.
    if (waits.empty()) return QStringLiteral("none shown");
    std::sort(waits.begin(), waits.end());
    // Picks a measured wait without interpolating. With 10 waits p50 is index 5 and p95 is index
    // 9, the longest; the cap keeps the index in range.
    auto pct = [&](double p) { return waits[std::min(waits.size() - 1, size_t(p * double(waits.size())))]; };
    // Leaves out frames of the baseline order, whose number is lower. Fewer frames than contexts
    // means that some were skipped over.
    const size_t drawnFrames = std::count_if(display.drawn().begin(), display.drawn().end(),
                                             [&](const auto& d) { return d.second >= numbers.front(); });
    return QStringLiteral("p50 %1 p95 %2 max %3 ms; %4 frames; %5 never")
        .arg(pct(0.5))
        .arg(pct(0.95))
        .arg(waits.back())
        .arg(drawnFrames)
        .arg(neverShown);
}

// The input is built by a function because it needs the address of a display that has not been
// paired yet. A case that leaves numbers empty gets no latency figure.
struct Case {
    QString name;
    // The input for the display; numbers are the order numbers of contexts to follow (flood cases).
    std::function<std::vector<std::pair<qint64, QByteArray>>(const DisplayAddress&, std::vector<int>&)> input;
};

std::vector<std::pair<qint64, QByteArray>> single(QByteArray body) { return {{0, std::move(body)}}; }

// Order numbers start at 10 and rise by one across all bursts, so a later context always has the
// higher number, which latencyText() relies on.
std::vector<std::pair<qint64, QByteArray>> flood(const DisplayAddress& display, std::vector<int>& numbers,
                                                 int perSecond, int seconds, int bursts = 1, int pauseSeconds = 0) {
    std::vector<std::pair<qint64, QByteArray>> timed;
    int number = 10;
    for (int burst = 0; burst < bursts; ++burst)
        for (int i = 0; i < perSecond * seconds; ++i) {
            // Milliseconds from the start of play. With 20 per second for 5 s and a 5 s pause,
            // bursts begin at 0, 10000 and 20000, and contexts inside one are 50 ms apart.
            // Multiplying before dividing keeps the integer steps right for rates that do not
            // divide 1000.
            const qint64 at = burst * (seconds + pauseSeconds) * 1000 + i * 1000 / perSecond;
            numbers.push_back(number);
            timed.emplace_back(at, normal(display, number++));
        }
    return timed;
}

// The most positions an order may have with its envelope still within the body limit.
int largestAcceptedPositions(const DisplayAddress& d) {
    // The answer stays between lo and hi throughout, taking for granted that one position fits. It
    // builds order 2, as the case does, so the size tested is the size sent.
    int lo = 1, hi = 100000;
    while (lo < hi) {
        // Rounds up, because with lo 1 and hi 2 a mid of 1 that fits would leave lo unchanged and
        // the loop would not end.
        const int mid = (lo + hi + 1) / 2;
        if (envelope(d, context(order(2, mid))).size() <= gs::MessageRouter::kMaxBodyBytes)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// Six pictures of noise that do not compress, each just under the picture size limit, in `folder`.
QStringList writeBigPictures(const QString& folder) {
    QStringList names;
    for (int i = 0; i < 6; ++i) {
        // Three bytes a pixel make 2800 x 2400 x 3 = 20160000 bytes of pixels, and noise keeps the
        // file near that size.
        QImage noise(2800, 2400, QImage::Format_RGB888);
        // A different start for each picture makes six different files. It must not be zero, since
        // the shifts and xors below would then yield zeros forever.
        quint32 state = 2463534242u + i;
        for (int y = 0; y < noise.height(); ++y) {
            uchar* line = noise.scanLine(y);
            for (int x = 0; x < noise.width() * 3; ++x) {
                // One generator step for each colour byte, of which the low eight bits are kept.
                // The start is fixed, so each run gets the same pictures.
                state ^= state << 13, state ^= state >> 17, state ^= state << 5;
                line[x] = uchar(state);
            }
        }
        names << QStringLiteral("big-%1.png").arg(i);
        noise.save(QDir(folder).filePath(names.last()), "PNG", 0);
    }
    return names;
}

// The names are what the command line selects by. Cases that fill n are also timed from publishing
// to frame.
std::vector<Case> cases(const QStringList& bigPictures) {
    return {
        {"largest-accepted-order",
         [](const DisplayAddress& d, std::vector<int>& n) {
             // Naming the order makes run() wait for it to be drawn, up to the limit, before it
             // sends the good context.
             n.push_back(2);
             return single(envelope(d, context(order(2, largestAcceptedPositions(d)))));
         }},
        {"six-pictures-near-limit",
         [bigPictures](const DisplayAddress& d, std::vector<int>&) {
             // Each as the only greeting picture of an idle screen, then a normal order.
             std::vector<std::pair<qint64, QByteArray>> timed;
             // Each picture has 3 s on screen before an order replaces it, and the order has 2 s
             // before the next picture. The sixth comes at 25000 ms and its order, number 8, at
             // 28000 ms.
             for (int i = 0; i < bigPictures.size(); ++i) {
                 Json idle{{"terminalId", kPluginTerminalId},
                           {"orderOpened", false},
                           {"greetingPromoImages", Json::array({bigPictures[i].toStdString()})}};
                 timed.emplace_back(i * 5000, envelope(d, idle));
                 timed.emplace_back(i * 5000 + 3000, normal(d, 3 + i));
             }
             return timed;
         }},
        {"order-10000",
         [](const DisplayAddress& d, std::vector<int>&) { return single(envelope(d, context(order(2, 10000)))); }},
        {"price-1000001-digits",
         [](const DisplayAddress& d, std::vector<int>&) {
             Json big = order(2, 20);
             // A placeholder, because a Json number cannot hold a million digits. The digits are
             // put into the finished text in place of the word and its quotes, so they arrive as a
             // bare number.
             big["orderItems"][0]["primary"]["price"] = "PRICE";
             QByteArray body = envelope(d, context(big));
             return single(body.replace("\"PRICE\"", QByteArray(1000001, '7')));
         }},
        {"unknown-member-100000-keys",
         [](const DisplayAddress& d, std::vector<int>&) {
             Json extra = Json::object();
             for (int i = 0; i < 100000; ++i) extra["k" + std::to_string(i)] = i;
             Json theOrder = order(2, 20);
             theOrder["extra"] = std::move(extra);
             return single(envelope(d, context(theOrder)));
         }},
        {"modifiers-5000",
         [](const DisplayAddress& d, std::vector<int>&) { return single(envelope(d, context(order(2, 1, 5000)))); }},
        {"other-display-300x1MB",
         [](const DisplayAddress& d, std::vector<int>&) {
             // The envelope names another display, but run() publishes it to this display's own
             // queue, so the program still receives all of it.
             const DisplayAddress other{QStringLiteral("another-display"), d.componentKey};
             Json ctx = context(order(2, 1));
             ctx["greetingText"] = std::string(1 << 20, 'x');
             const QByteArray body = envelope(other, ctx);
             std::vector<std::pair<qint64, QByteArray>> timed;
             // The 300 entries share one buffer, since QByteArray copies on write, so the bench
             // itself does not hold 300 MB for them here.
             for (int i = 0; i < 300; ++i) timed.emplace_back(0, body);
             return timed;
         }},
        {"flood-20/s-30s", [](const DisplayAddress& d, std::vector<int>& n) { return flood(d, n, 20, 30); }},
        {"flood-100/s-60s", [](const DisplayAddress& d, std::vector<int>& n) { return flood(d, n, 100, 60); }},
        {"bursts-20/s-5s-x3", [](const DisplayAddress& d, std::vector<int>& n) { return flood(d, n, 20, 5, 3, 5); }},
    };
}

// Each case gets a new process, so peak memory and stalls of one case do not leak into the next,
// while the simulator and the publisher are shared.
Row run(const Case& c, TerminalSimulator& simulator, Publisher& publisher, const QString& program) {
    Row row;
    row.name = c.name;
    // Read before the new program starts, because the shared simulator may still hold the address
    // of the previous case's display.
    const std::optional<DisplayAddress> before = simulator.display();
    PairedDisplay display(program, simulator);
    row.next = startPaired(display, simulator, publisher, before, kBaselineOrder,
                           [](const DisplayAddress& address) { return normal(address, kBaselineOrder); });
    if (!row.next.isEmpty()) return row;
    const DisplayAddress address = *simulator.display();
    runUntil([] { return false; }, kSettleMs);
    // Taken once the baseline order has settled, so the later figure shows what the input and the
    // good context added.
    row.baselineMb = display.statusKb("VmRSS:") / 1024;

    std::vector<int> numbers;
    const auto timed = c.input(address, numbers);
    qint64 bytes = 0;
    for (const auto& [at, body] : timed) bytes += body.size();
    // The size is the average over the messages, in whole kilobytes. The division means that a
    // case must return at least one message.
    row.input = QStringLiteral("%1 x %2 KB").arg(timed.size()).arg(bytes / qint64(timed.size()) / 1024);
    const qint64 start = monotonicMs();
    // The times come back one for each message in order, so a case that fills numbers must add one
    // for each message it returns.
    const std::vector<qint64> times = publisher.play(address.queueName(), timed);
    // Stops early if the program has ended, so a crash does not cost the full wait.
    if (!numbers.empty())
        runUntil([&] { return display.hasDrawn(numbers.back()) || !display.running(); }, kNextContextWaitMs);
    if (!numbers.empty()) row.latency = latencyText(display, numbers, times);

    // Taken before publishing, so the reported delay includes the time it takes to send the
    // context.
    const qint64 nextAt = monotonicMs();
    publisher.play(address.queueName(), single(normal(address, kNextOrder)));
    if (runUntil([&] { return display.hasDrawn(kNextOrder); }, kNextContextWaitMs))
        row.next = QStringLiteral("drawn after %1 ms").arg(display.drawnAtOrAfter(kNextOrder, nextAt) - nextAt);
    else
        row.next = display.running() ? QStringLiteral("not drawn in 30 s") : QStringLiteral("program ended");
    runUntil([] { return false; }, kSettleMs);
    // Covers the input, the good context and the settling after it, but not start and pairing.
    row.stallMs = display.longestStallSince(start);
    row.peakMb = display.statusKb("VmHWM:") / 1024;
    row.afterMb = display.statusKb("VmRSS:") / 1024;
    return row;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv); // the simulator draws its pictures
    const std::optional<QStringList> arguments =
        benchArguments(3, "hostile_input_bench BROKER_ENV GUEST_SCREEN [CASE...]");
    if (!arguments) return 2;
    const QStringList& args = *arguments;
    BenchTerminal terminal(args[1], QStringLiteral("hostile-input-bench"));
    TerminalSimulator& simulator = terminal.simulator;
    Publisher& publisher = terminal.publisher;

    // Printed before any case runs, and each row as soon as its case ends, so a long run shows its
    // progress.
    print(QStringLiteral("| case | input | stall (ms) | peak RSS (MB) | RSS before -> after (MB) | next good context | "
                         "publish to frame |"));
    print(QStringLiteral("|---|---|---|---|---|---|---|"));
    // Serves the scratch folder the pictures are written to, and must outlive the loop below,
    // during which the program fetches them.
    FakePictureServer bigPictureServer(terminal.scratch.path());
    QStringList bigPictures;
    for (const QString& name : writeBigPictures(terminal.scratch.path())) bigPictures << bigPictureServer.url(name);
    for (const Case& c : cases(bigPictures)) {
        // With no names given every case runs; otherwise the name must match exactly.
        if (args.size() > 3 && !args.mid(3).contains(c.name)) continue;
        const Row row = run(c, simulator, publisher, args[2]);
        print(QStringLiteral("| %1 | %2 | %3 | %4 | %5 -> %6 | %7 | %8 |")
                  .arg(row.name, row.input)
                  .arg(row.stallMs)
                  .arg(row.peakMb)
                  .arg(row.baselineMb)
                  .arg(row.afterMb)
                  .arg(row.next, row.latency));
    }
    return 0;
}
