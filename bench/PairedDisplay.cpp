/*
 * Starts a display program as a child process and measures it from outside: probe lines on its
 * standard error become timestamped stalls, drawn orders and frames, while /proc supplies memory
 * and CPU time. Those lines are read only while this process turns its event loop, so waiting goes
 * through `runUntil`, and `play` publishes from a worker thread while the caller keeps turning the
 * loop. `startPaired` joins the two halves, publishing a baseline until the probe reports it
 * drawn. Probe times are compared with `monotonicMs`, so both must come from the same clock.
 */
#include "PairedDisplay.h"

#include "terminal-sim/amqp/AmqpPublisher.h"
#include "terminal-sim/amqp/BrokerEnv.h"
#include "terminal-sim/amqp/QueueEnvelopes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include <unistd.h>

namespace gs::bench {

qint64 monotonicMs() {
    // The value counts from the clock's own reference, not from this call, so separate readings
    // can be subtracted from each other.
    QElapsedTimer now;
    now.start();
    return now.msecsSinceReference();
}

bool runUntil(const std::function<bool()>& done, qint64 limitMs) {
    // `processEvents` returns once nothing is pending, so `done` is polled continuously; 20 caps
    // one turn at 20 ms when events keep coming.
    const qint64 end = monotonicMs() + limitMs;
    while (!done() && monotonicMs() < end) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so a condition met during the last turn still counts after the limit.
    return done();
}

void print(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    // Without the flush, lines would sit in the buffer whenever stdout is a pipe or a file.
    std::fflush(stdout);
}

QByteArray envelope(const sim::DisplayAddress& display, const Json& context) {
    return QByteArray::fromStdString(sim::contextEnvelope(display, context, QDateTime::currentDateTimeUtc()).dump());
}

std::optional<QStringList> benchArguments(int count, const char* usage) {
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= count) return args;
    std::fprintf(stderr, "usage: %s\n", usage);
    return std::nullopt;
}

ProbedProcess::ProbedProcess(const QString& program, const QStringList& arguments, QProcessEnvironment env) {
    // Inserted after the caller's values, so these win over anything inherited.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("GUEST_SCREEN_HOME", m_home.path());
    env.insert("GUEST_SCREEN_LOG_TO_STDERR", "0");
    env.insert("GUEST_SCREEN_LOOP_PROBE", "1");
    env.insert("GUEST_SCREEN_WINDOW", "1280x800");
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(&m_process, &QProcess::readyReadStandardError, [this] { read(); });
    // Taken before the launch, so times measured from it include process creation.
    m_startedAt = monotonicMs();
    m_process.start(program, arguments);
}

ProbedProcess::~ProbedProcess() {
    // `m_home` is declared before `m_process` and so is destroyed after it: the folder is removed
    // only once the process object is gone.
    m_process.kill();
    m_process.waitForFinished(5000);
}

qint64 ProbedProcess::longestStallSince(qint64 since) const {
    qint64 longest = 0;
    for (const auto& [at, stall] : m_stalls)
        if (at >= since) longest = std::max(longest, stall);
    // Silence since the last report counts as a stall too, but never from before `since`. With
    // `since` 1000, reports at 1200 (30 ms) and 1700 (45 ms) and the time now 1900, the result is
    // max(45, 200) = 200.
    const qint64 lastReport = m_stalls.empty() ? since : std::max(since, m_stalls.back().first);
    return std::max(longest, monotonicMs() - lastReport);
}

qint64 ProbedProcess::drawnAtOrAfter(int number, qint64 since) const {
    // A higher number also counts, because a newer order may replace this one before any frame
    // shows it.
    for (const auto& [at, drawn] : m_drawn)
        if (drawn >= number && at >= since) return at;
    return -1;
}

bool ProbedProcess::hasDrawn(int number) const {
    // Exact match, unlike `drawnAtOrAfter`: a later order does not prove that this one was shown.
    return std::any_of(m_drawn.begin(), m_drawn.end(), [&](const auto& d) { return d.second == number; });
}

qint64 ProbedProcess::statusKb(const char* field) const {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid()));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    // For "VmRSS:", a line "VmRSS:   5120 kB" is cut to "5120 kB" and gives 5120. `field` needs
    // its colon, or the number would not parse.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return 0;
}

qint64 ProbedProcess::cpuMs() const {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid()));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray text = stat.readAll();
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th of them.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return 0;
    // Clock ticks to milliseconds: at 100 ticks a second, 250 + 50 ticks give 300 * 1000 / 100 =
    // 3000.
    return (fields[11].toLongLong() + fields[12].toLongLong()) * 1000 / sysconf(_SC_CLK_TCK);
}

// Output arrives in arbitrary pieces, so only complete lines are taken and an unfinished tail
// waits in `m_buffer` for the next call. In a probe line the second word picks the list, the third
// is the value and the fifth the time.
void ProbedProcess::read() {
    m_buffer += m_process.readAllStandardError();
    for (qsizetype end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
        const QList<QByteArray> words = m_buffer.left(end).split(' ');
        m_buffer.remove(0, end + 1);
        if (words.size() != 5 || words[0] != "loop-probe") continue;
        const qint64 at = words[4].toLongLong();
        if (words[1] == "stall-ms") m_stalls.emplace_back(at, words[2].toLongLong());
        if (words[1] == "drawn") m_drawn.emplace_back(at, words[2].toInt());
        if (words[1] == "frame") {
            if (m_frames.empty()) m_firstFrameKb = statusKb("VmRSS:");
            m_frames.push_back(at);
        }
    }
}

namespace {

sim::SimulatorOptions idleSimulatorOptions(const QString& brokerEnv, const QString& connectionName,
                                           const QTemporaryDir& scratch) {
    const QString scenario = scratch.filePath("idle.json");
    QFile file(scenario);
    file.open(QIODevice::WriteOnly);
    file.write(Json{{"steps", Json::array({Json{{"name", "idle"}, {"seconds", 86400}, {"context", Json::object()}}})}}
                   .dump()
                   .c_str());
    // Closing flushes the scenario to disk before the simulator is given its path.
    file.close();
    sim::SimulatorOptions options;
    options.port = 0;
    options.broker = sim::readBrokerEnv(brokerEnv);
    options.broker.connectionName = connectionName;
    options.scenarioPath = scenario;
    return options;
}

} // namespace

// Members are built in declaration order, which this relies on: the options write a file into
// `scratch`, and the simulator and publisher are built from the options.
BenchTerminal::BenchTerminal(const QString& brokerEnv, const QString& connectionName)
    : options(idleSimulatorOptions(brokerEnv, connectionName, scratch)), simulator(options), publisher(options.broker) {
}

QProcessEnvironment pairedEnvironment(const sim::TerminalSimulator& simulator) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("GUEST_SCREEN_AUTH_BASE_URL", simulator.baseUrl());
    env.insert("GUEST_SCREEN_TERMINALS_BASE_URL", simulator.baseUrl());
    env.insert("GUEST_SCREEN_PAYLOADS_BASE_URL", simulator.baseUrl());
    return env;
}

PairedDisplay::PairedDisplay(const QString& program, const sim::TerminalSimulator& simulator)
    : ProbedProcess(program, {QString::fromStdString(simulator.pairingPayload().dump())},
                    pairedEnvironment(simulator)) {}

Publisher::Publisher(AmqpSettings settings) : m_settings(std::move(settings)) {
    // Zero means no heartbeats in AMQP; the worker in `play` only sleeps between publishes.
    m_settings.heartbeat = std::chrono::seconds(0);
}

std::vector<qint64> Publisher::play(const QString& queue, const std::vector<std::pair<qint64, QByteArray>>& timed) {
    // Sized up front so that the worker fills its slots without reallocating; the caller reads
    // them only after `join`.
    std::vector<qint64> times(timed.size());
    std::atomic<bool> finished = false;
    std::thread worker([&] {
        sim::AmqpPublisher publisher(m_settings);
        const qint64 start = monotonicMs();
        for (size_t i = 0; i < timed.size(); ++i) {
            // Bodies go out in list order, so an offset already past is sent at once: with 0, 500,
            // 200 the third directly follows the second.
            const qint64 due = start + timed[i].first;
            while (monotonicMs() < due) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            publisher.publish(queue, timed[i].second);
            times[i] = monotonicMs();
        }
        publisher.close();
        finished = true;
    });
    runUntil([&] { return finished.load(); }, 24 * 3600 * 1000);
    worker.join();
    return times;
}

QString startPaired(PairedDisplay& display, sim::TerminalSimulator& simulator, Publisher& publisher,
                    const std::optional<sim::DisplayAddress>& before, int baselineOrder,
                    const std::function<QByteArray(const sim::DisplayAddress&)>& baseline) {
    // With `before` given, the earlier display's address, which the simulator may still hold, is
    // not mistaken for the new one.
    if (!runUntil(
            [&] { return simulator.display() && (!before || simulator.display()->queueName() != before->queueName()); },
            60000))
        return QStringLiteral("display did not register");
    const sim::DisplayAddress address = *simulator.display();
    // Up to twelve tries of five seconds each. `baseline` is called anew for each, so an envelope
    // built there carries a fresh time.
    for (int attempt = 0; attempt < 12; ++attempt) {
        publisher.play(address.queueName(), {{0, baseline(address)}});
        if (runUntil([&] { return display.hasDrawn(baselineOrder); }, 5000)) return {};
    }
    return QStringLiteral("first context not drawn");
}

} // namespace gs::bench
