#include "platform/StopRequests.h"
#include "terminal-sim/amqp/BrokerEnv.h"
#include "terminal-sim/simulator/ConsoleLines.h"
#include "terminal-sim/simulator/FaultCommands.h"
#include "terminal-sim/simulator/TerminalSimulator.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Flushes after each line, because output to a pipe or file is otherwise held back in a buffer and
// a program waiting for a line would see it late.
void printLine(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// A whole number from `min` to `max`, or none.
std::optional<uint> number(const QString& text, uint min, uint max) {
    // toUInt() gives 0 both for "0" and for text it cannot read, so the flag is needed to tell
    // them apart. With a range of 0 to 65535, "0" gives 0, while "-1", "abc" and "70000" give
    // none.
    bool isNumber = false;
    const uint value = text.toUInt(&isNumber);
    if (!isNumber || value < min || value > max) return std::nullopt;
    return value;
}

} // namespace

int main(int argc, char* argv[]) {
    // The pictures are drawn with fonts, which need a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("guest-screen-terminal-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays a POS terminal for the guest screen on loopback: the auth, payloads and terminals services, "
        "pictures, and a scenario sent to the display's queue once the display has registered. Reads fault "
        "commands from standard input."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("broker-env"),
                                 QStringLiteral("broker.env written by scripts/test-broker.sh start DIR"));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port on 127.0.0.1 (default 8700; 0 takes a free one)."),
                                        QStringLiteral("port"), QStringLiteral("8700"));
    const QCommandLineOption scenarioOption(QStringLiteral("scenario"),
                                            QStringLiteral("Scenario file (default: the built-in order demo)."),
                                            QStringLiteral("file"));
    const QCommandLineOption stepTimeOption(
        QStringLiteral("step-time"), QStringLiteral("Every step stays this many milliseconds."), QStringLiteral("ms"));
    const QCommandLineOption onceOption(
        QStringLiteral("once"), QStringLiteral("Plays the scenario once, from the display's first subscription on, "
                                               "then prints \"Scenario played once: N steps\"."));
    parser.addOption(portOption);
    parser.addOption(scenarioOption);
    parser.addOption(stepTimeOption);
    parser.addOption(onceOption);
    parser.process(app);
    if (parser.positionalArguments().size() != 1) parser.showHelp(2);

    const auto port = number(parser.value(portOption), 0, 65535);
    if (!port) {
        std::fprintf(stderr, "guest-screen-terminal-sim: --port expects a number from 0 to 65535\n");
        return 2;
    }
    const auto stepTime =
        parser.isSet(stepTimeOption) ? number(parser.value(stepTimeOption), 100, 3600000) : std::optional<uint>(0);
    if (!stepTime) {
        std::fprintf(stderr, "guest-screen-terminal-sim: --step-time expects milliseconds from 100 to 3600000\n");
        return 2;
    }

    std::unique_ptr<gs::sim::TerminalSimulator> simulator;
    try {
        const QString brokerEnv = parser.positionalArguments().first();
        gs::sim::SimulatorOptions options;
        options.port = static_cast<quint16>(*port);
        options.broker = gs::sim::readBrokerEnv(brokerEnv);
        options.broker.connectionName = QStringLiteral("guest-screen-terminal-sim");
        // scripts/test-broker.sh keeps broker.env in the broker's own folder.
        options.brokerFolder = QFileInfo(brokerEnv).absolutePath();
        if (parser.isSet(scenarioOption)) options.scenarioPath = parser.value(scenarioOption);
        if (*stepTime > 0) options.stepTime = std::chrono::milliseconds(*stepTime);
        options.once = parser.isSet(onceOption);
        // The same password the display signs in with: the built-in one or its environment override.
        options.authPassword =
            gs::InstallationSettings::load(QString(), QProcessEnvironment::systemEnvironment()).authPassword;
        simulator = std::make_unique<gs::sim::TerminalSimulator>(options, printLine);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "guest-screen-terminal-sim: cannot start: %s\n", error.what());
        return 2;
    }

    printLine(QStringLiteral("Terminal simulator: auth, payloads and terminals services on ") + simulator->baseUrl());
    printLine(QStringLiteral("Connect code: ") + simulator->connectCode());
    printLine(QStringLiteral("Pairing payload: ") + QString::fromStdString(simulator->pairingPayload().dump()));
    printLine(QStringLiteral("Fault commands (type one and press Enter):"));
    for (const QString& help : gs::sim::faultCommandHelp()) printLine(help);
    printLine(QStringLiteral("Waiting for a display to register..."));
    gs::sim::readConsoleLines([&simulator](const QString& line) {
        if (!line.isEmpty()) gs::sim::runFaultCommand(*simulator, line);
    });
    // Ends the event loop on a stop request, so the drawn pictures' temporary folder is removed.
    gs::quitOnStopRequests();
    return app.exec();
}
