// The log file of an earlier run as the log viewer reads it: the file's newest part within a byte
// limit, split into lines with their time and level, and request lines picked apart into url, code,
// headers and data. Read whole, the file gives as many lines as its row counter counts; read within
// half its size, it gives the newest of those lines and no more than fits.
#include "FuzzInput.h"

#include "support/logger/FileSource.h"
#include "ui/technician/LogItem.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace {

const QString& logFilePath() {
    static const QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("logs.txt"));
    return path;
}

void require(bool holds) {
    if (!holds) std::abort();
}

qint64 utf8Size(const QStringList& lines) {
    qint64 bytes = 0;
    for (const QString& line : lines) bytes += line.toUtf8().size() + 1;
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = gs::fuzz::bytes(data, size);
    QFile file(logFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(input);
    file.close();

    gs::FileSource source(logFilePath());
    const qint64 fileSize = static_cast<qint64>(size);
    const gs::FileSource::Lines whole = source.readLines(fileSize);
    require(whole.skippedBytes == 0);
    source.updateRowsCount();
    require(source.rowsCount() == whole.lines.size());

    const gs::FileSource::Lines tail = source.readLines(fileSize / 2);
    require(tail.lines.size() <= whole.lines.size());
    require(std::equal(tail.lines.rbegin(), tail.lines.rend(), whole.lines.rbegin()));
    // What was kept fits the limit; invalid UTF-8 reads back longer, so only a valid file is measured.
    if (!tail.lines.isEmpty() && QString::fromUtf8(input).toUtf8() == input)
        require(utf8Size(tail.lines) - 1 <= fileSize / 2);
    require(tail.skippedBytes <= fileSize);

    gs::mapLogs(whole.lines, true);
    return 0;
}
