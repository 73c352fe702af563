/*
 * Runs a child process and turns its output into whole lines a test can wait for. Bytes arrive
 * while an event loop runs, are cut at newlines and join a list, which the waiting calls search
 * while running the loop themselves.
 */
#include "RunningProgram.h"

#include <QTest>

namespace gs::test {

RunningProgram::RunningProgram(const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& environment) {
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readLines(); });
    m_process.start(program, arguments);
}

RunningProgram::~RunningProgram() {
    // Asked first, so the program removes its temporary files.
    m_process.terminate();
    // A program that ignores the request for ten seconds is killed, and the second wait lets it
    // end before m_process is destroyed.
    if (!m_process.waitForFinished(10000)) m_process.kill();
    m_process.waitForFinished(10000);
}

void RunningProgram::readLines() {
    // A chunk can end inside a line or a UTF-8 character, so the rest stays in m_partial until its
    // newline comes.
    m_partial += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        // A Windows program's text output ends its lines with "\r\n".
        QByteArray line = m_partial.left(end);
        if (line.endsWith('\r')) line.chop(1);
        m_lines << QString::fromUtf8(line);
        m_partial.remove(0, end + 1);
    }
}

qsizetype RunningProgram::waitForLine(const std::function<bool(const QString&)>& wanted, qsizetype from,
                                      int timeoutMs) {
    qsizetype found = -1;
    const auto look = [&] {
        for (qsizetype i = from; i < m_lines.size() && found < 0; ++i)
            if (wanted(m_lines[i])) found = i;
        // The next poll tests only lines added since this one.
        from = m_lines.size();
        return found >= 0 || !isRunning();
    };
    static_cast<void>(QTest::qWaitFor(look, timeoutMs)); // a line not found is -1
    return found;
}

QString RunningProgram::waitForValue(const QString& prefix) {
    const qsizetype at = waitForLine([&](const QString& line) { return line.startsWith(prefix); });
    return at < 0 ? QString() : m_lines[at].mid(prefix.size());
}

void RunningProgram::write(const QString& line) { m_process.write(line.toUtf8() + '\n'); }

} // namespace gs::test
