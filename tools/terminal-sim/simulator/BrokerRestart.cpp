/*
 * Runs the script in a QProcess and reports its end through done, from finished or, when bash
 * cannot be started, from errorOccurred. The process pointer doubles as the running flag and is
 * cleared before done is called, so done may start another restart.
 */
#include "terminal-sim/simulator/BrokerRestart.h"

namespace gs::sim {

bool BrokerRestart::start(Done done) {
    if (isRunning()) return false;
    m_process.reset(new QProcess);
    QProcess* process = m_process.get();
    process->setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(process, &QProcess::finished, process, [this, process, done](int code, QProcess::ExitStatus how) {
        const QList<QByteArray> lines = process->readAll().trimmed().split('\n');
        const bool ok = how == QProcess::NormalExit && code == 0;
        // The deleter is deleteLater(), so the process and this lambda outlive the signal being
        // handled.
        m_process.reset();
        done(ok, QString::fromUtf8(lines.constLast()).trimmed());
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [this, process, done](QProcess::ProcessError error) {
        // Other errors, such as a crash, are followed by finished, which reports them.
        if (error != QProcess::FailedToStart) return;
        const QString why = process->errorString();
        m_process.reset();
        done(false, why);
    });
    // "start" on a running broker's folder stops it first and keeps its port.
    process->start(QStringLiteral("bash"), {m_script, QStringLiteral("start"), m_folder});
    return true;
}

} // namespace gs::sim
