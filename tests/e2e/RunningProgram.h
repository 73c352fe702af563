#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>

namespace gs::test {

// A program of ours run as a separate process for the length of a test, its output kept line by line
// (standard output and error together). It is ended when the test ends.
class RunningProgram {
public:
    RunningProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    const QStringList& lines() const { return m_lines; }
    // Waits, while the event loop runs, for an output line to satisfy `wanted`, looking from line `from`
    // on; returns its index, or -1 when the program ended or the time ran out first.
    qsizetype waitForLine(const std::function<bool(const QString&)>& wanted, qsizetype from = 0,
                          int timeoutMs = 120000);
    // The rest of the first line that starts with `prefix`, waiting for it; empty when none came.
    QString waitForValue(const QString& prefix);
    void write(const QString& line);
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

private:
    void readLines();

    QProcess m_process;
    QByteArray m_partial;
    QStringList m_lines;
};

} // namespace gs::test
