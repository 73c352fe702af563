// Heavy and hostile input against the real program: each case starts a fresh guest-screen offscreen,
// paired with an in-process terminal simulator on loopback and a real broker, publishes its input to
// the display's queue and then one good context. The program's loop probe reports event-loop stalls
// and which order each drawn frame shows; memory is read from /proc.
//
//   bench/hostile_input.sh            (starts a broker, builds, runs this, stops the broker)
//   hostile_input_bench BROKER_ENV GUEST_SCREEN [CASE...]

#include "terminal-sim/amqp/AmqpPublisher.h"
#include "terminal-sim/amqp/BrokerEnv.h"
#include "terminal-sim/amqp/QueueEnvelopes.h"
#include "terminal-sim/simulator/TerminalSimulator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using gs::Json;
using namespace gs::sim;

// Bounds the wait for a flood's last order and, separately, for the closing good context; the "not
// drawn in 30 s" text in run repeats this value, so change the two together.
constexpr qint64 kNextContextWaitMs = 30000;
constexpr qint64 kSettleMs = 2000;
// Higher than every other order number: the longest flood sends 6000 contexts numbered 10 to 6009.
// A search for this order or a later one can therefore match only the closing context.
constexpr int kNextOrder = 999999;
constexpr int kBaselineOrder = 1;
const char* const kPluginTerminalId = "5b8e2c1a-7d4f-4e9b-a6c3-0f1d2e3a4b5c";

// Publish times from here are compared directly with the times in the probe's lines, so both
// processes must read the same monotonic clock.
qint64 monotonicMs() {
    QElapsedTimer now;
    now.start();
    return now.msecsSinceReference();
}

// Price and cost repeat every 50 positions: position 0 gets 100, position 49 gets 149 and position
// 50 gets 100 again.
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

// The extra modifiers go to position 0 alone. The number is sent as text, while the probe's
// reports of it are read back as an integer.
Json order(int number, int positions, int modifiersOnFirst = 0) {
    Json items = Json::array();
    for (int i = 0; i < positions; ++i) items.push_back(position(i, i == 0 ? modifiersOnFirst : 0));
    return Json{{"orderItems", items},
                {"id", "order-" + std::to_string(number)},
                {"number", std::to_string(number)},
                {"discountAmount", 0},
                {"status", "New"}};
}

// Takes the order by value and moves it into the document, so a 10000-position order is not copied
// once more here.
Json context(Json theOrder) {
    return Json{{"terminalId", kPluginTerminalId},
                {"roundingRule", "Down"},
                {"currentIikoScreen", "OrderScreen"},
                {"orderOpened", true},
                {"order", std::move(theOrder)}};
}

// The time is taken when the body is built, not when it is published; a flood builds all its
// bodies before the first one goes out.
QByteArray envelope(const DisplayAddress& display, const Json& ctx) {
    return QByteArray::fromStdString(contextEnvelope(display, ctx, QDateTime::currentDateTimeUtc()).dump());
}

QByteArray normal(const DisplayAddress& display, int number) { return envelope(display, context(order(number, 20))); }

// What the program under test says through its probe, and how much memory it holds.
class Display {
public:
    // The three service addresses all lead to the simulator, and a temporary home gives each case
    // its own empty start. Standard error is kept for the probe's lines, so logging there is
    // switched off and standard output is thrown away.
    Display(const QString& program, const QString& baseUrl, const Json& payload) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("GUEST_SCREEN_HOME", m_home.path());
        env.insert("GUEST_SCREEN_AUTH_BASE_URL", baseUrl);
        env.insert("GUEST_SCREEN_TERMINALS_BASE_URL", baseUrl);
        env.insert("GUEST_SCREEN_PAYLOADS_BASE_URL", baseUrl);
        env.insert("GUEST_SCREEN_LOG_TO_STDERR", "0");
        env.insert("GUEST_SCREEN_LOOP_PROBE", "1");
        env.insert("GUEST_SCREEN_WINDOW", "1280x800");
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        // This runs only while our own event loop turns, so callers wait through runUntil and do
        // not simply sleep.
        QObject::connect(&m_process, &QProcess::readyReadStandardError, [this] { read(); });
        m_process.start(program, {QString::fromStdString(payload.dump())});
    }
    // Ends the program before the next case starts its own, waiting at most five seconds for it to
    // go.
    ~Display() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }

    // From the given time on; a loop still stuck counts from its last report until now.
    qint64 longestStallSince(qint64 since) const {
        qint64 longest = 0;
        // A gap counts by the time of its report, so one that began before `since` but was
        // reported after it is included.
        for (const auto& [at, stall] : m_stalls)
            if (at >= since) longest = std::max(longest, stall);
        // Example: with since 1000 and a last report at 1500 of a 120 ms gap, asking at 1600 gives
        // 120, because the open gap is only 100; asking at 4500 gives 3000. For a program that has
        // ended the open gap keeps growing.
        const qint64 lastReport = m_stalls.empty() ? since : std::max(since, m_stalls.back().first);
        return std::max(longest, monotonicMs() - lastReport);
    }
    // When a frame first showed this order or a later one, at or after `since`; -1 when none did.
    qint64 drawnAtOrAfter(int number, qint64 since) const {
        // Reports are kept in arrival order, so the first match is the earliest frame. A later
        // order counts too, since a newer context may replace this one before any frame is drawn.
        for (const auto& [at, drawn] : m_drawn)
            if (drawn >= number && at >= since) return at;
        return -1;
    }
    // Needs the exact number, unlike drawnAtOrAfter: a frame with a higher order does not prove
    // that this one was shown.
    bool hasDrawn(int number) const {
        return std::any_of(m_drawn.begin(), m_drawn.end(), [&](const auto& d) { return d.second == number; });
    }
    const std::vector<std::pair<qint64, int>>& drawn() const { return m_drawn; }

    // Resident kilobytes now and at the peak, from /proc.
    qint64 statusKb(const char* field) const {
        // The field name includes its colon: for "VmRSS:   123456 kB" the rest is trimmed and cut
        // at the space, giving 123456. The result is 0 when the file cannot be opened, as after
        // the program has ended, or when the field is absent.
        QFile status(QStringLiteral("/proc/%1/status").arg(pid()));
        if (!status.open(QIODevice::ReadOnly)) return 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
        return 0;
    }

private:
    // Output arrives in arbitrary pieces, so only lines closed by a newline are taken and the
    // unfinished tail stays in m_buffer for the next call.
    void read() {
        m_buffer += m_process.readAllStandardError();
        for (qsizetype end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
            const QList<QByteArray> words = m_buffer.left(end).split(' ');
            m_buffer.remove(0, end + 1);
            // A probe line has exactly five words: the marker, the kind, the value, a word that is
            // not read, and the time. Other text on standard error is skipped.
            if (words.size() != 5 || words[0] != "loop-probe") continue;
            if (words[1] == "stall-ms") m_stalls.emplace_back(words[4].toLongLong(), words[2].toLongLong());
            if (words[1] == "drawn") m_drawn.emplace_back(words[4].toLongLong(), words[2].toInt());
        }
    }

    // Declared before m_process, hence destroyed after it: the directory is removed once the
    // process object is gone.
    QTemporaryDir m_home;
    QProcess m_process;
    QByteArray m_buffer;
    std::vector<std::pair<qint64, qint64>> m_stalls; // at, longest gap
    std::vector<std::pair<qint64, int>> m_drawn;     // at, order number
};

// Turns the event loop while waiting, which both the in-process simulator and the reading of probe
// lines depend on. A condition that is never true makes this a plain timed pause, as run uses it
// to let things settle.
bool runUntil(const std::function<bool()>& done, qint64 limitMs) {
    const qint64 end = monotonicMs() + limitMs;
    while (!done() && monotonicMs() < end) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so a condition met during the last turn still counts as success.
    return done();
}

// Publishes from a thread of its own, so the probe's lines are read while it runs.
class Publisher {
public:
    explicit Publisher(gs::AmqpSettings settings) {
        // Zero means no heartbeats in AMQP. The worker sleeps between bodies, about five seconds
        // between bursts, and does nothing on the connection meanwhile.
        settings.heartbeat = std::chrono::seconds(0);
        m_settings = settings;
    }

    // Each body is published at its offset from now; returns the monotonic publish times.
    std::vector<qint64> play(const QString& queue, const std::vector<std::pair<qint64, QByteArray>>& timed) {
        // Sized in advance so that the worker only fills existing slots; times[i] belongs to
        // timed[i].
        std::vector<qint64> times(timed.size());
        std::atomic<bool> finished = false;
        std::thread worker([&] {
            AmqpPublisher publisher(m_settings);
            // Taken after the publisher is built, so that building it does not use up the first
            // offsets.
            const qint64 start = monotonicMs();
            for (size_t i = 0; i < timed.size(); ++i) {
                // An offset is the earliest moment, not an exact one: if publishing falls behind,
                // the bodies already due go out without a pause until it catches up.
                const qint64 due = start + timed[i].first;
                while (monotonicMs() < due) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                publisher.publish(queue, timed[i].second);
                // Taken once publish returns, so latencies measured from here leave out the time
                // spent in the call.
                times[i] = monotonicMs();
            }
            publisher.close();
            finished = true;
        });
        // The one-day limit stands for no limit; the flag ends the wait.
        runUntil([&] { return finished.load(); }, 24 * 3600 * 1000);
        // Joining also makes the worker's writes to `times` visible here before they are returned.
        worker.join();
        return times;
    }

private:
    gs::AmqpSettings m_settings;
};

// One line of the result table. When run gives up early, `next` holds the reason and the figures
// not yet measured stay 0 or empty.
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
QString latencyText(const Display& display, const std::vector<int>& numbers, const std::vector<qint64>& times) {
    // `numbers` and `times` run in parallel, one entry per flood context, and `numbers` must not
    // be empty because its first entry is read below.
    std::vector<qint64> waits;
    int neverShown = 0;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const qint64 at = display.drawnAtOrAfter(numbers[i], times[i]);
        if (at < 0)
            ++neverShown;
        else
            waits.push_back(at - times[i]);
    }
    if (waits.empty()) return QStringLiteral("none shown");
    std::sort(waits.begin(), waits.end());
    // With 10 waits p50 takes index 5 and p95 index 9; the minimum keeps a p of 1 from reading
    // past the end.
    auto pct = [&](double p) { return waits[std::min(waits.size() - 1, size_t(p * double(waits.size())))]; };
    // Counts from the flood's first order, which leaves out baseline frames. The closing context
    // is published only after this, so its frames are not in the count either.
    const size_t drawnFrames = std::count_if(display.drawn().begin(), display.drawn().end(),
                                             [&](const auto& d) { return d.second >= numbers.front(); });
    return QStringLiteral("p50 %1 p95 %2 max %3 ms; %4 frames; %5 never")
        .arg(pct(0.5))
        .arg(pct(0.95))
        .arg(waits.back())
        .arg(drawnFrames)
        .arg(neverShown);
}

// The input is a function because its envelopes need the display's address, known only once the
// program has registered.
struct Case {
    QString name;
    // The input for the display; numbers are the order numbers of contexts to follow (flood cases).
    std::function<std::vector<std::pair<qint64, QByteArray>>(const DisplayAddress&, std::vector<int>&)> input;
};

std::vector<std::pair<qint64, QByteArray>> single(QByteArray body) { return {{0, std::move(body)}}; }

std::vector<std::pair<qint64, QByteArray>> flood(const DisplayAddress& display, std::vector<int>& numbers,
                                                 int perSecond, int seconds, int bursts = 1, int pauseSeconds = 0) {
    // All bodies are built before any is sent, so the cost of building them does not disturb the
    // rate.
    std::vector<std::pair<qint64, QByteArray>> timed;
    int number = 10;
    for (int burst = 0; burst < bursts; ++burst)
        for (int i = 0; i < perSecond * seconds; ++i) {
            // At 20 per second body 1 is due at 50 ms and body 2 at 100 ms. With 5-second bursts
            // and 5-second pauses the second burst starts at 10000 ms. Multiplying before dividing
            // keeps rounding errors from adding up.
            const qint64 at = burst * (seconds + pauseSeconds) * 1000 + i * 1000 / perSecond;
            numbers.push_back(number);
            timed.emplace_back(at, normal(display, number++));
        }
    return timed;
}

std::vector<Case> cases() {
    return {
        {"order-10000",
         [](const DisplayAddress& d, std::vector<int>&) { return single(envelope(d, context(order(2, 10000)))); }},
        {"price-1000001-digits",
         [](const DisplayAddress& d, std::vector<int>&) {
             Json big = order(2, 20);
             // A quoted marker holds the place of the price; after the document is written, marker
             // and quotes are replaced by 1000001 digits, which leaves a bare JSON number.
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
             // Only the envelope names another display: run still publishes to the queue of the
             // display under test, which has to deal with messages meant for someone else.
             const DisplayAddress other{QStringLiteral("another-display"), d.componentKey};
             Json ctx = context(order(2, 1));
             ctx["greetingText"] = std::string(1 << 20, 'x');
             const QByteArray body = envelope(other, ctx);
             std::vector<std::pair<qint64, QByteArray>> timed;
             // All 300 are due at once, so they go out back to back. QByteArray shares its data
             // between copies, so the list holds the megabyte once.
             for (int i = 0; i < 300; ++i) timed.emplace_back(0, body);
             return timed;
         }},
        {"flood-20/s-30s", [](const DisplayAddress& d, std::vector<int>& n) { return flood(d, n, 20, 30); }},
        {"flood-100/s-60s", [](const DisplayAddress& d, std::vector<int>& n) { return flood(d, n, 100, 60); }},
        {"bursts-20/s-5s-x3", [](const DisplayAddress& d, std::vector<int>& n) { return flood(d, n, 20, 5, 3, 5); }},
    };
}

Row run(const Case& c, TerminalSimulator& simulator, Publisher& publisher, const QString& program) {
    Row row;
    row.name = c.name;
    // The simulator outlives the cases and may still know the previous display, so its address is
    // noted before the new program starts. Only a different queue name counts as the new
    // registration.
    const std::optional<DisplayAddress> before = simulator.display();
    Display display(program, simulator.baseUrl(), simulator.pairingPayload());
    if (!runUntil(
            [&] { return simulator.display() && (!before || simulator.display()->queueName() != before->queueName()); },
            60000)) {
        row.next = QStringLiteral("display did not register");
        return row;
    }
    const DisplayAddress address = *simulator.display();
    // The simulator answers the display's subscription with a context of its own, newer than one published
    // before it; so the baseline goes again until a frame shows it.
    bool baselineDrawn = false;
    // Up to twelve tries of five seconds each, and every try builds a fresh envelope with a newer
    // time.
    for (int attempt = 0; attempt < 12 && !baselineDrawn; ++attempt) {
        publisher.play(address.queueName(), single(normal(address, kBaselineOrder)));
        baselineDrawn = runUntil([&] { return display.hasDrawn(kBaselineOrder); }, 5000);
    }
    if (!baselineDrawn) {
        row.next = QStringLiteral("first context not drawn");
        return row;
    }
    runUntil([] { return false; }, kSettleMs);
    // Read after the pause, so the figure shows the program at rest with a normal order on screen.
    row.baselineMb = display.statusKb("VmRSS:") / 1024;

    std::vector<int> numbers;
    const auto timed = c.input(address, numbers);
    qint64 bytes = 0;
    for (const auto& [at, body] : timed) bytes += body.size();
    // Shows the average body size. Each case must return at least one body, or this divides by
    // zero.
    row.input = QStringLiteral("%1 x %2 KB").arg(timed.size()).arg(bytes / qint64(timed.size()) / 1024);
    // Stalls are counted from here, which leaves out those of start-up and of the baseline.
    const qint64 start = monotonicMs();
    const std::vector<qint64> times = publisher.play(address.queueName(), timed);
    if (!numbers.empty())
        runUntil([&] { return display.hasDrawn(numbers.back()) || !display.running(); }, kNextContextWaitMs);
    if (!numbers.empty()) row.latency = latencyText(display, numbers, times);

    // Taken before publishing, so the reported delay includes the time spent sending the context.
    const qint64 nextAt = monotonicMs();
    publisher.play(address.queueName(), single(normal(address, kNextOrder)));
    if (runUntil([&] { return display.hasDrawn(kNextOrder); }, kNextContextWaitMs))
        row.next = QStringLiteral("drawn after %1 ms").arg(display.drawnAtOrAfter(kNextOrder, nextAt) - nextAt);
    else
        row.next = display.running() ? QStringLiteral("not drawn in 30 s") : QStringLiteral("program ended");
    runUntil([] { return false; }, kSettleMs);
    row.stallMs = display.longestStallSince(start);
    // VmHWM is the peak over the whole life of the process, start-up included. Both memory figures
    // read 0 if the program has ended.
    row.peakMb = display.statusKb("VmHWM:") / 1024;
    row.afterMb = display.statusKb("VmRSS:") / 1024;
    return row;
}

void print(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    // Flushed so that each row appears as soon as its case ends, even when the output goes to a
    // pipe or file.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv); // the simulator draws its pictures
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: hostile_input_bench BROKER_ENV GUEST_SCREEN [CASE...]\n");
        return 2;
    }
    QTemporaryDir scratch;
    const QString scenario = scratch.filePath("idle.json");
    QFile file(scenario);
    file.open(QIODevice::WriteOnly);
    // A single step of 86400 seconds, one day, keeps the simulator's scenario from moving on
    // during the run.
    file.write(Json{{"steps", Json::array({Json{{"name", "idle"}, {"seconds", 86400}, {"context", Json::object()}}})}}
                   .dump()
                   .c_str());
    // Closing writes out the buffered text before the simulator is given the path.
    file.close();

    SimulatorOptions options;
    options.port = 0;
    options.broker = readBrokerEnv(args[1]);
    options.broker.connectionName = QStringLiteral("hostile-input-bench");
    options.scenarioPath = scenario;
    TerminalSimulator simulator(options);
    Publisher publisher(options.broker);

    print(QStringLiteral("| case | input | stall (ms) | peak RSS (MB) | RSS before -> after (MB) | next good context | "
                         "publish to frame |"));
    print(QStringLiteral("|---|---|---|---|---|---|---|"));
    for (const Case& c : cases()) {
        // Case names must match exactly; with none given, every case runs.
        if (args.size() > 3 && !args.mid(3).contains(c.name)) continue;
        const Row row = run(c, simulator, publisher, args[2]);
        // Each arg call fills the lowest markers still open, so the chain must follow the order of
        // the columns.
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
