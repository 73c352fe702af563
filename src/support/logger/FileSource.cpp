/*
 * Reads the tail of a line-based UTF-8 file, appends to it, rewrites it and counts its rows,
 * opening the file by path afresh in each call. The row counter starts at zero whatever the file
 * holds, so updateRowsCount must run before appends to an existing file. After that addLine raises
 * it by one and setLines replaces it, while readLines leaves it alone.
 */
#include "support/logger/FileSource.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace gs {

namespace {

bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

// Where the first whole line of a chunk read from the middle of the file starts.
qsizetype afterFirstBreak(const QByteArray& bytes) {
    qsizetype at = 0;
    while (at < bytes.size() && !isLineBreak(bytes[at])) ++at;
    if (at < bytes.size() && bytes[at] == '\r') ++at;
    if (at < bytes.size() && bytes[at] == '\n') ++at;
    return at;
}

} // namespace

FileSource::Lines FileSource::readLines(qint64 maxBytes) const {
    QFile file(m_path);
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Error while reading file: %s\n", qPrintable(file.errorString()));
        return {};
    }
    const qint64 start = std::max<qint64>(0, file.size() - maxBytes);
    file.seek(start);
    QByteArray bytes = file.readAll();
    Lines read;
    if (start > 0) {
        // The cut may fall inside a line or a UTF-8 sequence, so everything through the first
        // break goes; without a break, nothing is left.
        const qsizetype first = afterFirstBreak(bytes);
        bytes.remove(0, first);
        read.skippedBytes = start + first;
    }
    const QString text = QString::fromUtf8(bytes); // malformed bytes become U+FFFD
    // "\r\n" must come first, or each such pair would split twice and add an empty line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    read.lines = text.split(lineBreak);
    // "a\nb\n" splits into "a", "b" and ""; only that last piece goes, so earlier blank lines
    // stay.
    if (!read.lines.isEmpty() && read.lines.last().isEmpty()) read.lines.removeLast();
    return read;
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
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) return;
    // Counted as the reading splits: "\r\n" is one break, and a last line needs no break of its own.
    int rows = 0;
    // Starting as a break makes an empty file count zero rows; keeping it across chunks counts a
    // divided "\r\n" once.
    char previous = '\n';
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(1 << 20);
        for (const char c : chunk) {
            if (isLineBreak(c) && !(c == '\n' && previous == '\r')) ++rows;
            previous = c;
        }
    }
    m_rows = isLineBreak(previous) ? rows : rows + 1;
}

} // namespace gs
