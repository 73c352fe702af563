/*
 * Assembles the command line and the environment with which the end-to-end tests launch the
 * simulator and the display; nothing is started here.
 */
#include "DemoPrograms.h"

namespace gs::test {

QStringList simulatorArguments(const QStringList& options) {
    const QString brokerEnv = qEnvironmentVariable("GS_TEST_BROKER_DIR") + QStringLiteral("/broker.env");
    // Port 0 asks the system for a free port, so the caller has to read the real address from the
    // simulator's output.
    return QStringList{brokerEnv, QStringLiteral("--port"), QStringLiteral("0")} + options;
}

QProcessEnvironment displayEnvironment(const QString& home, const QString& simulatorUrl) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("GUEST_SCREEN_HOME"), home);
    environment.insert(QStringLiteral("GUEST_SCREEN_WINDOW"),
                       QStringLiteral("%1x%2").arg(kDemoWindow.width()).arg(kDemoWindow.height()));
    environment.insert(QStringLiteral("GUEST_SCREEN_LOG_TO_STDERR"), QStringLiteral("1"));
    // Each name fills %1, so AUTH gives GUEST_SCREEN_AUTH_BASE_URL; all three point at the one
    // simulator.
    for (const char* service : {"AUTH", "PAYLOADS", "TERMINALS"})
        environment.insert(QStringLiteral("GUEST_SCREEN_%1_BASE_URL").arg(QLatin1String(service)), simulatorUrl);
    return environment;
}

} // namespace gs::test
