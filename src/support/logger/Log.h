#pragma once

#include <QString>

#include <optional>
#include <source_location>
#include <string_view>

namespace gs {

class Logger;

// The level functions every service calls; the line names the calling Class.method.
void logI(const QString& message, std::source_location where = std::source_location::current());
void logD(const QString& message, std::source_location where = std::source_location::current());
void logT(const QString& message, std::source_location where = std::source_location::current());
void logW(const QString& message, std::source_location where = std::source_location::current());
void logE(const QString& message, const std::optional<QString>& error = std::nullopt,
          std::source_location where = std::source_location::current());

// "Class.method" from a compiler's function signature; "" when it cannot be read.
QString callerName(std::string_view functionSignature);

// The shared Logger of the current registry, or none before logging is set up.
Logger* sharedLogger();

} // namespace gs
