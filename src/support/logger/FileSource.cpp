#include "support/logger/FileSource.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace gs {

bool FileSource::isExist() const { return QFileInfo::exists(m_path); }

QStringList FileSource::readLines() const {
    QFile file(m_path);
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Error while reading file: %s\n", qPrintable(file.errorString()));
        return {};
    }
    const QString text = QString::fromUtf8(file.readAll()); // malformed bytes become U+FFFD
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool FileSource::addLine(const QString& line) {
    ++m_rows;
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    file.write(line.toUtf8() + '\n');
    return file.flush();
}

bool FileSource::setLines(const QStringList& lines) {
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray bytes;
    for (const QString& line : lines) bytes += line.toUtf8() + '\n';
    file.write(bytes);
    m_rows = static_cast<int>(lines.size());
    return file.flush();
}

void FileSource::updateRowsCount() {
    if (isExist()) m_rows = static_cast<int>(readLines().size());
}

} // namespace gs
