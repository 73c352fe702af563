#pragma once

#include <QString>
#include <QStringList>

namespace gs {

// The log file and its row counter. Appends keep the file open; a rewrite reopens it.
class FileSource {
public:
    explicit FileSource(QString path) : m_path(std::move(path)) {}

    bool isExist() const;
    QStringList readLines() const;
    bool addLine(const QString& line);
    bool setLines(const QStringList& lines);
    void updateRowsCount();

    int rowsCount() const { return m_rows; }
    const QString& path() const { return m_path; }

private:
    QString m_path;
    int m_rows = 0;
};

} // namespace gs
