#pragma once

#include <QString>
#include <QStringList>

namespace gs {

// Hook for suppressing lines that contain given texts; empty unless someone adds to it.
class LoggerTools {
public:
    static QStringList& hideLogsWithThisText();
    static QString modifyLogMessage(const QString& text);
};

} // namespace gs
