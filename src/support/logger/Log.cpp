/*
 * Turns a plain message into a log line that begins with its caller and hands it to the shared
 * Logger. The level functions forward the source location captured at their call site to
 * logWithCaller, which shortens the signature through callerName, filters the message through
 * LoggerTools and asks sharedLogger for the current logger. While no Logger is registered, the
 * line goes to standard error instead.
 */
#include "support/logger/Log.h"

#include "support/di/ServiceRegistry.h"
#include "support/logger/Logger.h"
#include "support/logger/LoggerTools.h"

#include <cstdio>

namespace gs {

// For example "void gs::Store::put(const QString&)" is cut to "void gs::Store::put", then to
// "gs::Store::put", and gives "Store.put".
QString callerName(std::string_view sig) {
    // Lambdas appear as "...::method()::<lambda()>": name the method that holds them.
    if (auto lambda = sig.find("::<lambda"); lambda != std::string_view::npos) sig = sig.substr(0, lambda);
    // The parameter list starts at the first '(' outside template brackets.
    int depth = 0;
    size_t open = std::string_view::npos;
    for (size_t i = 0; i < sig.size(); ++i) {
        const char c = sig[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (c == '(' && depth == 0) {
            // "operator()" is a name, not a parameter list.
            if (i >= 8 && sig.substr(i - 8, 8) == "operator") continue;
            open = i;
            break;
        }
    }
    std::string_view head = sig.substr(0, open);
    // The qualified name starts after the last space outside template brackets.
    depth = 0;
    size_t start = 0;
    // Scanning backwards, '>' enters a bracket pair and '<' leaves it, so in "void gs::Map<int,
    // int>::put" the space after the comma is passed over and the name starts after "void".
    for (size_t i = head.size(); i-- > 0;) {
        const char c = head[i];
        if (c == '>')
            ++depth;
        else if (c == '<')
            --depth;
        else if (c == ' ' && depth == 0) {
            start = i + 1;
            break;
        }
    }
    std::string_view name = head.substr(start);
    if (name.empty()) return {};
    const size_t last = name.rfind("::");
    if (last == std::string_view::npos) return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const std::string_view method = name.substr(last + 2);
    std::string_view owner = name.substr(0, last);
    // Only the innermost qualifier is kept; for a free function that is its namespace, so
    // "gs::run" gives "gs.run".
    if (auto prev = owner.rfind("::"); prev != std::string_view::npos) owner = owner.substr(prev + 2);
    const std::string text = std::string(owner) + "." + std::string(method);
    return QString::fromStdString(text);
}

// The pointer does not own the logger, and registerLogger may unregister it, so fetch it again
// after a suspension.
Logger* sharedLogger() {
    auto& registry = ServiceRegistry::current();
    if (!registry.isRegistered<Logger>()) return nullptr;
    return registry.get<Logger>().get();
}

namespace {

void logWithCaller(LogLevel level, const QString& message, const std::optional<QString>& error,
                   const std::source_location& where) {
    // The hide list sees the bare message, so a hidden line still names its caller.
    const QString text = QLatin1Char('[') + callerName(where.function_name()) + QStringLiteral("] ") +
                         LoggerTools::modifyLogMessage(message);
    if (Logger* logger = sharedLogger()) {
        logger->log(level, text, error);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

void logI(const QString& m, std::source_location w) { logWithCaller(LogLevel::Info, m, std::nullopt, w); }
void logD(const QString& m, std::source_location w) { logWithCaller(LogLevel::Debug, m, std::nullopt, w); }
void logT(const QString& m, std::source_location w) { logWithCaller(LogLevel::Trace, m, std::nullopt, w); }
void logW(const QString& m, std::source_location w) { logWithCaller(LogLevel::Warning, m, std::nullopt, w); }
void logE(const QString& m, const std::optional<QString>& e, std::source_location w) {
    logWithCaller(LogLevel::Error, m, e, w);
}

} // namespace gs
