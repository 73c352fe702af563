#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace gs {

// Process-wide sink for errors nobody awaited: detached tasks and the QML engine report here.
class UnhandledErrors {
public:
    using Handler = std::function<void(const QString& error)>;

    static void setHandler(Handler handler);
    static void report(std::exception_ptr error);
    static void report(const QString& error);
};

} // namespace gs
