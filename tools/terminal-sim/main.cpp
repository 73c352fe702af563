#include "terminal-sim/amqp/BrokerEnv.h"
#include "terminal-sim/simulator/TerminalSimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcessEnvironment>

#include <cstdio>
#include <memory>

namespace {

void printLine(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("guest-screen-terminal-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays a POS terminal for the guest screen on loopback: the auth, payloads and terminals services, "
        "and a scenario sent to the display's queue once the display has registered."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("broker-env"),
                                 QStringLiteral("broker.env written by scripts/test-broker.sh start DIR"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (default 8700)."),
                                        QStringLiteral("port"), QStringLiteral("8700"));
    const QCommandLineOption scenarioOption(QStringLiteral("scenario"),
                                            QStringLiteral("Scenario file (default: the built-in order demo)."),
                                            QStringLiteral("file"));
    parser.addOption(portOption);
    parser.addOption(scenarioOption);
    parser.process(app);
    if (parser.positionalArguments().size() != 1) parser.showHelp(2);

    bool isPort = false;
    const uint port = parser.value(portOption).toUInt(&isPort);
    if (!isPort || port == 0 || port > 65535) {
        std::fprintf(stderr, "guest-screen-terminal-sim: --port expects a number from 1 to 65535\n");
        return 2;
    }

    std::unique_ptr<gs::sim::TerminalSimulator> simulator;
    try {
        gs::sim::SimulatorOptions options;
        options.port = static_cast<quint16>(port);
        options.broker = gs::sim::readBrokerEnv(parser.positionalArguments().first());
        options.broker.connectionName = QStringLiteral("guest-screen-terminal-sim");
        if (parser.isSet(scenarioOption)) options.scenarioPath = parser.value(scenarioOption);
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
    printLine(QStringLiteral("Waiting for a display to register..."));
    return app.exec();
}
