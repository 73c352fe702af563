#include "platform/ResidentMemory.h"

#include <QFile>
#include <QList>

#include <unistd.h>

namespace gs {

std::optional<qint64> residentMemoryBytes() {
    // Linux: the second field is the resident size in pages. Other systems have no such file.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return std::nullopt;
    const QList<QByteArray> fields = statm.readLine(256).trimmed().split(' ');
    if (fields.size() < 2) return std::nullopt;
    bool ok = false;
    const qint64 pages = fields.at(1).toLongLong(&ok);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (!ok || pages < 0 || pageSize <= 0) return std::nullopt;
    return pages * pageSize;
}

} // namespace gs
