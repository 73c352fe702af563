#pragma once

// The program under test as the whole-process benchmarks run it: a fresh guest-screen offscreen, paired
// with an in-process terminal simulator on loopback and a real broker, its loop probe read from its
// standard error, and its memory and CPU time read from /proc.

#include "support/json/Json.h"
#include "terminal-sim/amqp/DisplayAddress.h"
#include "terminal-sim/simulator/TerminalSimulator.h"

#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <utility>
#include <vector>

namespace gs::bench {

// The terminal id of the simulator's plugin, which every context it sends carries.
inline constexpr const char* kPluginTerminalId = "5b8e2c1a-7d4f-4e9b-a6c3-0f1d2e3a4b5c";

qint64 monotonicMs();
// Turns the event loop until `done` or the limit; returns `done()`.
bool runUntil(const std::function<bool()>& done, qint64 limitMs);
void print(const QString& line);

QByteArray envelope(const sim::DisplayAddress& display, const Json& context);

// The command line when it has at least `count` words (the program's name first); otherwise none, with
// `usage` on standard error.
std::optional<QStringList> benchArguments(int count, const char* usage);

// A process whose probe lines and /proc figures are read: the guest-screen or an anchor speaking the
// same probe, offscreen at 1280 x 800 with a home folder of its own.
class ProbedProcess {
public:
    ProbedProcess(const QString& program, const QStringList& arguments, QProcessEnvironment env);
    ~ProbedProcess();

    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }
    // When the process was started.
    qint64 startedAt() const { return m_startedAt; }

    // From the given time on; a loop still stuck counts from its last report until now.
    qint64 longestStallSince(qint64 since) const;
    // When a frame first showed this order or a later one, at or after `since`; -1 when none did.
    qint64 drawnAtOrAfter(int number, qint64 since) const;
    bool hasDrawn(int number) const;
    const std::vector<std::pair<qint64, int>>& drawn() const { return m_drawn; }
    // Every frame swapped, by time.
    const std::vector<qint64>& frames() const { return m_frames; }
    // Resident kilobytes at the first frame (read as its line arrived); 0 before it.
    qint64 firstFrameKb() const { return m_firstFrameKb; }

    // A field of /proc/PID/status in kilobytes ("VmRSS:", "VmHWM:").
    qint64 statusKb(const char* field) const;
    // User and system CPU time so far, in milliseconds.
    qint64 cpuMs() const;

private:
    void read();

    QTemporaryDir m_home;
    QProcess m_process;
    qint64 m_startedAt = 0;
    QByteArray m_buffer;
    std::vector<std::pair<qint64, qint64>> m_stalls; // at, longest gap
    std::vector<std::pair<qint64, int>> m_drawn;     // at, order number
    std::vector<qint64> m_frames;
    qint64 m_firstFrameKb = 0;
};

// The guest-screen's environment for pairing with `simulator`.
QProcessEnvironment pairedEnvironment(const sim::TerminalSimulator& simulator);
// The guest-screen paired with `simulator`.
class PairedDisplay : public ProbedProcess {
public:
    PairedDisplay(const QString& program, const sim::TerminalSimulator& simulator);
};

// Publishes from a thread of its own, so the probe's lines are read while it runs.
class Publisher {
public:
    explicit Publisher(AmqpSettings settings);
    // Each body is published at its offset from now; returns the monotonic publish times.
    std::vector<qint64> play(const QString& queue, const std::vector<std::pair<qint64, QByteArray>>& timed);

private:
    AmqpSettings m_settings;
};

// One benchmark's terminal: a simulator on a free port over the broker of BROKER_ENV whose own scenario
// stays idle all day, so only what the benchmark publishes reaches the display, and its publisher.
struct BenchTerminal {
    BenchTerminal(const QString& brokerEnv, const QString& connectionName);

    QTemporaryDir scratch;
    sim::SimulatorOptions options;
    sim::TerminalSimulator simulator;
    Publisher publisher;
};

// Starts the guest-screen and waits until it has registered with `simulator` and drawn a context with
// order `baselineOrder` that `baseline` builds; the simulator answers the subscription with a context
// of its own, newer than one published before it, so the baseline goes again until a frame shows it.
// Returns an empty text when that succeeded, else what went wrong.
QString startPaired(PairedDisplay& display, sim::TerminalSimulator& simulator, Publisher& publisher,
                    const std::optional<sim::DisplayAddress>& before, int baselineOrder,
                    const std::function<QByteArray(const sim::DisplayAddress&)>& baseline);

} // namespace gs::bench
