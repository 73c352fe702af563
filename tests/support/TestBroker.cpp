/*
 * Drives a RabbitMQ broker through a shell script, with a folder that identifies the broker. The
 * blocking commands go through run, which waits for the script and throws with its output on
 * failure, while inBackground hands the running process to the caller; both build the command line
 * in launch. Once the broker is started, settings reads its address from the broker.env file in
 * the same folder.
 */
#include "support/TestBroker.h"

#include "terminal-sim/amqp/BrokerEnv.h"

#include <stdexcept>

namespace gs::test {

namespace {

constexpr const char* kFolderVariable = "GS_TEST_BROKER_DIR";
constexpr int kScriptLimitMs = 180000;

} // namespace

// Returns a new handle on the folder named by the environment; it starts nothing, and copies of
// the handle refer to the same broker.
TestBroker TestBroker::shared() {
    const QString folder = qEnvironmentVariable(kFolderVariable);
    if (folder.isEmpty())
        throw std::runtime_error(std::string(kFolderVariable) +
                                 " is not set: run this test through ctest, which starts the test broker");
    return TestBroker(folder);
}

std::optional<std::string> TestBroker::whyItCannotBeDriven() {
#ifdef _WIN32
    // Measured under Wine 8: CreateProcess does run /usr/bin/bash, but detached, reporting exit code 0 at
    // once, so no script's end or result can be awaited. On Windows itself there is no such script.
    return "the broker is driven by a Linux script, and Wine starts a Linux program only detached, with no "
           "way to wait for its end or read its exit code";
#else
    return std::nullopt;
#endif
}

AmqpSettings TestBroker::settings() const {
    AmqpSettings settings;
    try {
        settings = sim::readBrokerEnv(m_folder + QStringLiteral("/broker.env"));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("no running test broker: ") + error.what());
    }
    settings.connectionName = QStringLiteral("test_guest-screen-app");
    return settings;
}

void TestBroker::start() { run(QStringLiteral("start")); }
void TestBroker::stop() { run(QStringLiteral("stop")); }
void TestBroker::pause() { run(QStringLiteral("pause")); }
void TestBroker::resume() { run(QStringLiteral("resume")); }
void TestBroker::kill() { run(QStringLiteral("kill")); }

// The caller owns the process and must check its result, as nothing here does. It must also keep
// the pointer until the script ends, because destroying a running QProcess kills it.
std::unique_ptr<QProcess> TestBroker::inBackground(const QString& command) {
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::MergedChannels);
    launch(*process, command);
    return process;
}

// The launcher's words go in front and the first word of the whole line becomes the program. With
// the launcher "ip netns exec NAME" the program is ip and bash is an argument; with an empty
// launcher the program is bash.
void TestBroker::launch(QProcess& process, const QString& command) const {
    QStringList line =
        m_launcher + QStringList{QStringLiteral("bash"), QStringLiteral(GS_TEST_BROKER_SCRIPT), command, m_folder};
    const QString program = line.takeFirst();
    process.start(program, line);
}

void TestBroker::run(const QString& command) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    launch(process, command);
    // Blocks this thread without running its event loop, for up to 180000 ms (3 minutes). It also
    // returns false when the program could not be started, so that case throws below too.
    const bool finished = process.waitForFinished(kScriptLimitMs);
    const QString output = QString::fromUtf8(process.readAll());
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("test-broker.sh " + command.toStdString() + " failed: " + output.toStdString());
}

} // namespace gs::test
