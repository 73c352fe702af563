#pragma once

#include "support/time/Clock.h"
#include "support/time/Scheduler.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

namespace gs {

// Writes the display's health for a Prometheus textfile collector: guest_screen.prom in the metrics
// folder, at start, every 30 seconds and at each link change, replaced whole so that a collector never
// reads half a file. Off when the folder is empty. Counts, the version and the paired terminal's id
// only: no credential and no guest's data.
// Reads ServiceConnectionHealth, ServiceReconnectManager, ServicePayloads, ErrorTracker and FramesDrawn.
class ServiceHealthMetrics : public std::enable_shared_from_this<ServiceHealthMetrics> {
public:
    static constexpr Milliseconds kPeriod{30000};
    static constexpr const char* kFileName = "guest_screen.prom";

    ServiceHealthMetrics(QString folder, std::shared_ptr<Clock> clock, std::shared_ptr<Scheduler> scheduler);

    void init();
    // The file's content as of now.
    QByteArray text() const;
    QString path() const;

private:
    void write();

    QString m_folder;
    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<Scheduler> m_scheduler;
    QDateTime m_startedAt;
    TimerHandle m_timer;
    bool m_failing = false;
};

} // namespace gs
