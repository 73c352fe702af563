#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace gs {

enum class LogLevel { Trace, Debug, Info, Warning, Error, Fatal };

QString levelLabel(LogLevel level);

struct LogEvent {
    LogLevel level = LogLevel::Info;
    QString message;
    std::optional<QString> error;
    QDateTime time;
};

// The printed line of one log event and the event it came from.
struct OutputEvent {
    QStringList lines;
    LogEvent origin;

    QString text() const { return lines.join(QLatin1Char('\n')); }
};

class LogOutput {
public:
    virtual ~LogOutput() = default;
    virtual void output(const OutputEvent& event) = 0;
};

} // namespace gs
