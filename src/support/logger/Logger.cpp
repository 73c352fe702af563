/*
 * Stamps and prints each event once, then passes the same OutputEvent to the outputs one after
 * another on the calling thread.
 */
#include "support/logger/Logger.h"

#include "support/logger/LoggerTools.h"
#include "support/time/Clock.h"

namespace gs {

// The additional outputs are appended last and also kept apart, so updateLogger can carry them
// into the next logger.
Logger::Logger(std::shared_ptr<Clock> clock, Outputs baseOutputs, Outputs additionalOutputs)
    : m_clock(std::move(clock)), m_outputs(std::move(baseOutputs)), m_additional(std::move(additionalOutputs)) {
    m_outputs.insert(m_outputs.end(), m_additional.begin(), m_additional.end());
}

void Logger::log(LogLevel level, const QString& message, const std::optional<QString>& error) {
    LogEvent event{level, message, error, m_clock->now()};
    // Braced initialisers run left to right, so the printer reads the event before it is moved
    // from.
    OutputEvent out{m_printer.log(event), std::move(event)};
    for (const auto& output : m_outputs) output->output(out);
}

// Tag and message are joined before filtering, so a hidden text can match the tag too.
void Logger::info(const QString& tag, const QString& message) {
    log(LogLevel::Info, LoggerTools::modifyLogMessage(tag + QLatin1Char(' ') + message));
}

void Logger::error(const QString& tag, const QString& message) {
    log(LogLevel::Error, LoggerTools::modifyLogMessage(tag + QLatin1Char(' ') + message));
}

} // namespace gs
