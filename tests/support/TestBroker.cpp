#include "support/TestBroker.h"

#include <QFile>
#include <QHash>

#include <stdexcept>

namespace gs::test {

namespace {

constexpr const char* kFolderVariable = "GS_TEST_BROKER_DIR";
constexpr int kScriptLimitMs = 180000;

} // namespace

TestBroker TestBroker::shared() {
    const QString folder = qEnvironmentVariable(kFolderVariable);
    if (folder.isEmpty())
        throw std::runtime_error(std::string(kFolderVariable) +
                                 " is not set: run this test through ctest, which starts the test broker");
    return TestBroker(folder);
}

AmqpSettings TestBroker::settings() const {
    QFile file(m_folder + QStringLiteral("/broker.env"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no running test broker: " + file.fileName().toStdString() + " is missing");
    QHash<QString, QString> values;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0) values.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    AmqpSettings settings;
    settings.host = values.value(QStringLiteral("AMQP_HOST"));
    settings.port = values.value(QStringLiteral("AMQP_PORT")).toInt();
    settings.virtualHost = values.value(QStringLiteral("AMQP_VHOST"));
    settings.user = values.value(QStringLiteral("AMQP_USER"));
    settings.password = values.value(QStringLiteral("AMQP_PASSWORD"));
    settings.connectionName = QStringLiteral("test_guest-screen-app");
    return settings;
}

void TestBroker::start() { run(QStringLiteral("start")); }
void TestBroker::stop() { run(QStringLiteral("stop")); }
void TestBroker::pause() { run(QStringLiteral("pause")); }
void TestBroker::resume() { run(QStringLiteral("resume")); }

std::unique_ptr<QProcess> TestBroker::stopInBackground() {
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QStringLiteral("bash"), arguments(QStringLiteral("stop")));
    return process;
}

QStringList TestBroker::arguments(const QString& command) const {
    return {QStringLiteral(GS_TEST_BROKER_SCRIPT), command, m_folder};
}

void TestBroker::run(const QString& command) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("bash"), arguments(command));
    const bool finished = process.waitForFinished(kScriptLimitMs);
    const QString output = QString::fromUtf8(process.readAll());
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("test-broker.sh " + command.toStdString() + " failed: " + output.toStdString());
}

} // namespace gs::test
