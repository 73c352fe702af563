/*
 * Turns the running program's counters into Prometheus text and saves it as one file. init writes
 * once and arranges further writes, on a timer and after link signals. Each write has text() read
 * the services afresh, so nothing is accumulated here and a failed write loses no counts. init
 * needs the object to be held by a shared_ptr, as its callbacks take weak references.
 */
#include "app/services/ServiceHealthMetrics.h"

#include "app/services/MessageRouter.h"
#include "app/services/ServiceConnectionHealth.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceReconnectManager.h"
#include "config/ProgramVersion.h"
#include "platform/ErrorTracker.h"
#include "platform/ResidentMemory.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/FramesDrawn.h"
#include "support/logger/Log.h"
#include "support/metrics/PrometheusText.h"

#include <QDir>
#include <QSaveFile>

namespace gs {

namespace {

const QString kUndecodableReason = QStringLiteral("ошибка_декодирования");

// Gives an empty id while the display is not paired, so the info sample is written either way.
QString pairedTerminalId() {
    const auto& pairing = service<ServicePayloads>()->payload();
    return pairing ? pairing->payload.connection.terminalId : QString();
}

} // namespace

// m_startedAt reads the member m_clock, as the parameter has been moved from by then; this works
// because m_clock is declared before m_startedAt.
ServiceHealthMetrics::ServiceHealthMetrics(QString folder, std::shared_ptr<Clock> clock,
                                           std::shared_ptr<Scheduler> scheduler)
    : m_folder(std::move(folder)), m_clock(std::move(clock)), m_scheduler(std::move(scheduler)),
      m_startedAt(m_clock->now()) {}

QString ServiceHealthMetrics::path() const { return QDir(m_folder).filePath(QString::fromLatin1(kFileName)); }

// With no folder nothing is registered and no write happens. The listener and the timer do not
// keep the object alive, and a call after its end does nothing.
void ServiceHealthMetrics::init() {
    if (m_folder.isEmpty()) return;
    std::weak_ptr<ServiceHealthMetrics> weak = weak_from_this();
    service<ServiceConnectionHealth>()->addLinkListener([weak](LinkSignal) {
        if (auto self = weak.lock()) self->write();
    });
    m_timer = m_scheduler->periodic(kPeriod, [weak] {
        if (auto self = weak.lock()) self->write();
    });
    logI(QStringLiteral("Метрики здоровья пишутся в path[") + path() + QStringLiteral("] периодСек[") +
         QString::number(kPeriod.count() / 1000) + QLatin1Char(']'));
    write();
}

QByteArray ServiceHealthMetrics::text() const {
    const auto health = service<ServiceConnectionHealth>();
    const LinkCounts& counts = health->sinceStart();
    PrometheusText out;

    out.family(QStringLiteral("guest_screen_info"), "gauge",
               QStringLiteral("The program's version and the terminal it is paired with."));
    out.sample(1, {{QStringLiteral("version"), programVersion()}, {QStringLiteral("terminal_id"), pairedTerminalId()}});

    out.family(QStringLiteral("guest_screen_link_up"), "gauge",
               QStringLiteral("1 while the display consumes its queue on the terminal's broker, else 0."));
    out.sample(health->rabbitConnectedNow() ? 1 : 0);

    out.family(QStringLiteral("guest_screen_seconds_since_context"), "gauge",
               QStringLiteral("Seconds since the last applied context, or since start-up before the first."));
    // With a start at 10:00:00 and no context by 10:05:00 the value is 300, so a display that
    // never got a context stands out like one that stopped getting them.
    out.sample(health->lastContextUpdatedAt().value_or(m_startedAt).secsTo(m_clock->now()));

    out.family(QStringLiteral("guest_screen_contexts_applied_total"), "counter",
               QStringLiteral("Contexts from the terminal shown on the screen."));
    out.sample(counts.contextUpdates);

    // The too-large count is kept among the ignored reasons but belongs to the refused family. The
    // loop holds it back, as samples must follow their own family's header: with "x" at 3 and
    // too-large at 2, the ignored family gets only x=3 and the refused one gets the 2.
    const QString tooLarge = QString::fromUtf8(MessageRouter::kTooLargeReason);
    qint64 tooLargeCount = 0;
    out.family(QStringLiteral("guest_screen_messages_ignored_total"), "counter",
               QStringLiteral("Queue messages ignored, by reason."));
    for (const auto& [reason, count] : counts.ignoredByReason) {
        if (reason == tooLarge)
            tooLargeCount = count;
        else
            out.sample(count, {{QStringLiteral("reason"), reason}});
    }

    out.family(QStringLiteral("guest_screen_messages_refused_total"), "counter",
               QStringLiteral("Queue messages refused as too large or undecodable, by reason."));
    // Written even at 0, so both series exist before the first refusal and a rise from 0 to 1 can
    // be seen.
    out.sample(tooLargeCount, {{QStringLiteral("reason"), tooLarge}});
    out.sample(counts.rabbitDecodeErrors, {{QStringLiteral("reason"), kUndecodableReason}});

    out.family(QStringLiteral("guest_screen_full_reconnects_total"), "counter",
               QStringLiteral("Full reconnects of the link started, first tries and retries."));
    out.sample(service<ServiceReconnectManager>()->runsStarted());

    out.family(QStringLiteral("guest_screen_link_failures_total"), "counter",
               QStringLiteral("Failures of the link to the terminal, by kind."));
    out.sample(counts.rabbitDisconnects, {{QStringLiteral("kind"), QStringLiteral("broker_disconnect")}});
    out.sample(counts.rabbitErrors, {{QStringLiteral("kind"), QStringLiteral("broker_error")}});
    out.sample(counts.subscribeErrors, {{QStringLiteral("kind"), QStringLiteral("subscribe_error")}});
    out.sample(counts.reconnectFailures, {{QStringLiteral("kind"), QStringLiteral("full_reconnect_error")}});

    out.family(QStringLiteral("guest_screen_errors_reported_total"), "counter",
               QStringLiteral("Unexpected errors reported to error tracking, also while tracking is off."));
    out.sample(service<ErrorTracker>()->reportedCount());

    // When the memory cannot be read the family is left out whole, as a 0 would look like a
    // measurement.
    if (const auto resident = residentMemoryBytes()) {
        out.family(QStringLiteral("guest_screen_resident_memory_bytes"), "gauge",
                   QStringLiteral("The program's memory held in RAM."));
        out.sample(*resident);
    }

    out.family(QStringLiteral("guest_screen_frames_drawn_total"), "counter",
               QStringLiteral("Frames the window has drawn."));
    out.sample(static_cast<qint64>(service<FramesDrawn>()->count()));
    return out.utf8();
}

// Tries one whole replacement of the file and logs only the changes between working and failing:
// three failed writes followed by a good one give one error and one recovery line.
void ServiceHealthMetrics::write() {
    QString problem;
    if (!QDir().mkpath(m_folder)) {
        problem = QStringLiteral("the folder cannot be created");
    } else {
        // A temporary file beside the target, renamed over it: collectors read whole files only.
        QSaveFile file(path());
        // The collector runs as a user of its own; it reads, nobody else writes.
        const auto readable =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        // The steps short-circuit, so commit, which does the rename, runs only when all before it
        // succeeded; otherwise QSaveFile discards the temporary file and the previous target
        // stays. Permissions are set before the rename, so the new file is readable to the
        // collector from the moment it appears.
        if (!file.open(QIODevice::WriteOnly) || file.write(text()) < 0 || !file.setPermissions(readable) ||
            !file.commit())
            problem = file.errorString();
    }
    if (problem.isEmpty()) {
        if (std::exchange(m_failing, false))
            logI(QStringLiteral("Метрики здоровья снова записываются path[") + path() + QLatin1Char(']'));
        return;
    }
    // Once per failing stretch, not every 30 seconds.
    if (!std::exchange(m_failing, true))
        logE(QStringLiteral("Метрики здоровья не записаны path[") + path() + QStringLiteral("] ошибка[") + problem +
             QLatin1Char(']'));
}

} // namespace gs
