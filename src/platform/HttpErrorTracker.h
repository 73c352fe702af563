#pragma once

#include "platform/ErrorTracker.h"
#include "platform/ErrorTrackingDsn.h"
#include "platform/HttpClient.h"
#include "support/time/Clock.h"

#include <memory>
#include <optional>

namespace gs {

// Sends each report as one JSON event to the store endpoint named by the DSN. Off until init is
// given a valid DSN; a report that cannot be sent is logged and dropped.
class HttpErrorTracker final : public ErrorTracker {
public:
    static constexpr const char* kClientName = "guest-screen.error-tracker";

    HttpErrorTracker(std::shared_ptr<Scheduler> scheduler, std::shared_ptr<Clock> clock);

    void init(const ErrorTrackerOptions& options, const std::function<void()>& appRunner) override;
    bool isEnabled() const override { return m_dsn.has_value(); }

    void captureException(const std::exception_ptr& error) override;
    void captureException(const QString& type, const QString& value) override;
    void captureEvent(ErrorEvent event) override;
    qint64 reportedCount() const override { return m_reported; }

private:
    Json eventJson(const ErrorEvent& event) const;

    std::shared_ptr<HttpClient> m_client;
    std::shared_ptr<Clock> m_clock;
    ErrorTrackerOptions m_options;
    std::optional<ErrorTrackingDsn> m_dsn;
    qint64 m_reported = 0;
};

} // namespace gs
