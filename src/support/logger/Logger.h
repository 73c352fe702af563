#pragma once

#include "support/logger/LogEvent.h"
#include "support/logger/SupportPrinter.h"

#include <memory>
#include <vector>

namespace gs {

class Clock;

// The shared logger: prints each event once and hands it to every output in order.
class Logger {
public:
    using Outputs = std::vector<std::shared_ptr<LogOutput>>;

    Logger(std::shared_ptr<Clock> clock, Outputs baseOutputs, Outputs additionalOutputs);

    void log(LogLevel level, const QString& message, const std::optional<QString>& error = std::nullopt);

    // Tagged variants: tag + " " + message, through the hide list, without a caller name.
    void info(const QString& tag, const QString& message);
    void error(const QString& tag, const QString& message);

    void t(const QString& text) { log(LogLevel::Trace, text); }
    void d(const QString& text) { log(LogLevel::Debug, text); }
    void i(const QString& text) { log(LogLevel::Info, text); }
    void w(const QString& text) { log(LogLevel::Warning, text); }
    void e(const QString& text) { log(LogLevel::Error, text); }

    const Outputs& additionalOutputs() const { return m_additional; }

private:
    std::shared_ptr<Clock> m_clock;
    SupportPrinter m_printer;
    Outputs m_outputs;
    Outputs m_additional;
};

} // namespace gs
