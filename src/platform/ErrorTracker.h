#pragma once

#include "platform/ErrorEvent.h"

#include <QString>

#include <exception>
#include <functional>

namespace gs {

struct ErrorTrackerOptions {
    QString dsn;
    bool debug = false;
    // Share of reported errors that are sent.
    double sampleRate = 1.0;
};

// The error-tracking client. Reporting is fire-and-forget: it never throws and never waits.
class ErrorTracker {
public:
    virtual ~ErrorTracker() = default;

    // Configures the client, then starts the application through appRunner.
    virtual void init(const ErrorTrackerOptions& options, const std::function<void()>& appRunner) = 0;
    virtual bool isEnabled() const = 0;

    virtual void captureException(const std::exception_ptr& error) = 0;
    // An error known only by its description (an uncaught error's text).
    virtual void captureException(const QString& type, const QString& value) = 0;
    virtual void captureEvent(ErrorEvent event) = 0;
    // Errors reported since start-up, sent or not (tracking off, sampled out, unreachable).
    virtual qint64 reportedCount() const = 0;
};

} // namespace gs
