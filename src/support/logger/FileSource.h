#pragma once

#include <QString>
#include <QStringList>

namespace gs {

// The log file and its row counter. Appends keep the file open; a rewrite reopens it.
class FileSource {
public:
    // What one read gives: the newest lines, and how many bytes before them were left out.
    struct Lines {
        QStringList lines;
        qint64 skippedBytes = 0;
    };

    explicit FileSource(QString path) : m_path(std::move(path)) {}

    // The lines within the file's last `maxBytes` bytes, so a file grown huge is never read whole; the
    // line that limit falls in is left out with everything before it.
    Lines readLines(qint64 maxBytes) const;
    bool addLine(const QString& line);
    bool setLines(const QStringList& lines);
    // Counts the file's lines as it streams through it.
    void updateRowsCount();

    int rowsCount() const { return m_rows; }
    const QString& path() const { return m_path; }

private:
    QString m_path;
    int m_rows = 0;
};

} // namespace gs
