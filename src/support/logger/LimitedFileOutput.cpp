#include "support/logger/LimitedFileOutput.h"

#include <QDir>

#include <cmath>
#include <cstdio>

namespace gs {

void LimitedFileOutput::output(const OutputEvent& event) {
    waitForFileIfNeed();
    QString line = event.lines.join(QString());
    if (line.size() > m_limits.maxLineLength) line.truncate(m_limits.maxLineLength);
    if (!m_source) return;
    m_source->addLine(line);
    trimIfNeed();
}

void LimitedFileOutput::waitForFileIfNeed() {
    if (m_source || m_openingDone) return;
    m_openingDone = true; // never retried: after a failed opening lines are dropped
    if (!QDir().mkpath(m_dir)) {
        std::fprintf(stderr, "Error while wait for file cannot create %s \n", qPrintable(m_dir));
        return;
    }
    m_source.emplace(QDir(m_dir).filePath(QString::fromLatin1(kFileName)));
    m_source->updateRowsCount();
}

void LimitedFileOutput::trimIfNeed() {
    if (m_source->rowsCount() <= m_limits.maxRows) return;
    const int keep = m_limits.maxRows - static_cast<int>(std::lround(m_limits.maxRows * m_limits.trimPart));
    // The rows kept fit in this many bytes (a UTF-16 unit takes at most three in UTF-8), so a file
    // grown huge by other hands is never read whole.
    const qint64 keptBytes = qint64(keep) * (qint64(m_limits.maxLineLength) * 3 + 1);
    QStringList lines = m_source->readLines(keptBytes).lines;
    if (lines.size() > keep) lines = lines.mid(lines.size() - keep);
    if (!m_source->setLines(lines)) std::fprintf(stderr, "Error while reading file: cannot rewrite log file\n");
}

} // namespace gs
