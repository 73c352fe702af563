/*
 * Counts what happens on the broker link and the subscriptions, logs a summary at a fixed period
 * and passes link changes on to listeners. The mark methods feed two sets of counts through
 * count(): m_window, which starts afresh after each summary, and m_sinceStart, which this code
 * does not reset. Marks that say something about the link also send a LinkSignal, after the counts
 * and times are updated, so a listener finds them current. init() starts the periodic summary and
 * onDispose() ends it with a last one.
 */
#include "app/services/ServiceConnectionHealth.h"

#include "support/logger/Log.h"
#include "support/logger/LogText.h"
#include "support/time/DateTimeText.h"
#include "support/tools/ErrorDescription.h"

#include <QStringList>

#include <chrono>

namespace gs {

namespace {

constexpr std::chrono::minutes kSummaryPeriod{30};

QString part(const QString& label, const QString& value) { return label + QLatin1Char('[') + value + QLatin1Char(']'); }

QString part(const QString& label, qint64 value) { return part(label, QString::number(value)); }

} // namespace

// Members are initialised in the order of their declaration, so m_clock has to be declared before
// m_windowStartedAt. The start time reads the member because the parameter has been moved from by
// then.
ServiceConnectionHealth::ServiceConnectionHealth(std::shared_ptr<Clock> clock, std::shared_ptr<Scheduler> scheduler)
    : m_clock(std::move(clock)), m_scheduler(std::move(scheduler)), m_windowStartedAt(m_clock->now()) {}

// The timer's callback holds a bare this, so it must not outlive the object.
ServiceConnectionHealth::~ServiceConnectionHealth() { m_summaryTimer.cancel(); }

void ServiceConnectionHealth::init() {
    // Keeps a repeated init() from leaving two timers running, which would log twice and split the
    // windows.
    m_summaryTimer.cancel();
    m_windowStartedAt = m_clock->now();
    m_summaryTimer = m_scheduler->periodic(kSummaryPeriod, [this] { logWindowSummary(); });
    logI(QStringLiteral("Мониторинг подключения запущен периодМинут[") + QString::number(kSummaryPeriod.count()) +
         QLatin1Char(']'));
}

void ServiceConnectionHealth::logWindowSummary() {
    // Whole minutes, rounded down: a window of 1799000 ms is logged as 29.
    const qint64 windowMinutes = m_windowStartedAt.msecsTo(m_clock->now()) / 60000;
    const QStringList parts{
        part(QStringLiteral("Сводка состояния подключения окноМинут"), windowMinutes),
        part(QStringLiteral("rabbitПодключенСейчас"), boolText(m_rabbitConnectedNow)),
        part(QStringLiteral("rabbitПодключения"), m_window.rabbitConnects),
        part(QStringLiteral("rabbitОтключения"), m_window.rabbitDisconnects),
        part(QStringLiteral("rabbitОшибки"), m_window.rabbitErrors),
        part(QStringLiteral("rabbitСообщения"), m_window.rabbitMessages),
        part(QStringLiteral("обновленияКонтекста"), m_window.contextUpdates),
        part(QStringLiteral("ошибкиДекодированияRabbit"), m_window.rabbitDecodeErrors),
        part(QStringLiteral("subscribeУспех"), m_window.subscribeSuccesses),
        part(QStringLiteral("subscribeОшибки"), m_window.subscribeErrors),
        part(QStringLiteral("reconnectОшибки"), m_window.reconnectFailures),
        part(QStringLiteral("reconnectЗапланировано"), m_window.reconnectsScheduled),
        part(QStringLiteral("игнорыПоПричинам"), mapForm(m_window.ignoredByReason)),
        part(QStringLiteral("subscribeУспехПоИсточнику"), mapForm(m_window.subscribeSuccessBySource)),
        part(QStringLiteral("subscribeОшибкиПоИсточнику"), mapForm(m_window.subscribeErrorsBySource)),
        part(QStringLiteral("последнееПодключениеRabbit"), timestampForm(m_lastRabbitConnectedAt)),
        part(QStringLiteral("последнееОтключениеRabbit"), timestampForm(m_lastRabbitDisconnectedAt)),
        part(QStringLiteral("последняяОшибкаRabbit"), timestampForm(m_lastRabbitErrorAt)),
        part(QStringLiteral("последнееОбновлениеКонтекста"), timestampForm(m_lastContextUpdatedAt)),
        part(QStringLiteral("последнийУспехSubscribe"), timestampForm(m_lastSubscribeSuccessAt)),
        part(QStringLiteral("последняяОшибкаSubscribe"), timestampForm(m_lastSubscribeErrorAt)),
    };
    logI(parts.join(QLatin1Char(' ')));
    // Follows the log line, which still needs the counts. The connected flag and the last-seen
    // times are not part of the window and carry over to the next summary.
    resetWindow();
}

void ServiceConnectionHealth::onDispose() {
    m_summaryTimer.cancel();
    m_summaryTimer = TimerHandle();
    // Logs the unfinished window, whose counts would otherwise be lost; its length in minutes
    // shows that it was cut short.
    logWindowSummary();
}

void ServiceConnectionHealth::markRabbitConnected() {
    m_rabbitConnectedNow = true;
    count(&LinkCounts::rabbitConnects);
    m_lastRabbitConnectedAt = m_clock->now();
    tellLink(LinkSignal::BrokerUp);
}

void ServiceConnectionHealth::markRabbitDisconnected() {
    m_rabbitConnectedNow = false;
    count(&LinkCounts::rabbitDisconnects);
    m_lastRabbitDisconnectedAt = m_clock->now();
    tellLink(LinkSignal::BrokerLost);
}

// Reports the link as lost but leaves m_rabbitConnectedNow alone: that flag changes in
// markRabbitConnected and markRabbitDisconnected.
void ServiceConnectionHealth::markRabbitError(const std::exception& error) {
    count(&LinkCounts::rabbitErrors);
    m_lastRabbitErrorAt = m_clock->now();
    logE(QStringLiteral("Мониторинг подключения: ошибка Rabbit [") + errorText(error) + QLatin1Char(']'));
    tellLink(LinkSignal::BrokerLost);
}

void ServiceConnectionHealth::markRabbitMessageReceived() { count(&LinkCounts::rabbitMessages); }

// Sends no link signal, since a body that cannot be decoded did arrive over the link.
void ServiceConnectionHealth::markRabbitDecodeError(const std::exception& error) {
    count(&LinkCounts::rabbitDecodeErrors);
    logE(QStringLiteral("Мониторинг подключения: ошибка декодирования Rabbit [") + errorText(error) + QLatin1Char(']'));
}

// The reason text itself is the key of the count, so a changed wording starts a new entry in the
// summary.
void ServiceConnectionHealth::markRabbitIgnored(const QString& reason) { count(&LinkCounts::ignoredByReason, reason); }

void ServiceConnectionHealth::markContextUpdated(const std::optional<QDateTime>& createdAt) {
    count(&LinkCounts::contextUpdates);
    // The local time of the update, not the context's createdAt, which goes to the log alone.
    m_lastContextUpdatedAt = m_clock->now();
    if (createdAt)
        logI(QStringLiteral("Мониторинг подключения: контекст обновлен createdAt[") + dateTimeText(*createdAt) +
             QLatin1Char(']'));
}

void ServiceConnectionHealth::markSubscribeSuccess(const QString& source) {
    count(&LinkCounts::subscribeSuccesses);
    m_lastSubscribeSuccessAt = m_clock->now();
    // Counted a second time by source, so the entries by source add up to the total above.
    count(&LinkCounts::subscribeSuccessBySource, source);
    tellLink(LinkSignal::SubscribeUp);
}

void ServiceConnectionHealth::markSubscribeError(const std::exception& error, const QString& source) {
    count(&LinkCounts::subscribeErrors);
    m_lastSubscribeErrorAt = m_clock->now();
    count(&LinkCounts::subscribeErrorsBySource, source);
    logE(QStringLiteral("Мониторинг подключения: ошибка subscribe источник[") + source + QStringLiteral("] ошибка[") +
         errorText(error) + QLatin1Char(']'));
    tellLink(LinkSignal::SubscribeFailing);
}

void ServiceConnectionHealth::markReconnectFailed(const std::exception& error, const QString& source) {
    count(&LinkCounts::reconnectFailures);
    logE(QStringLiteral("Мониторинг подключения: ошибка полного реконнекта источник[") + source +
         QStringLiteral("] ошибка[") + errorText(error) + QLatin1Char(']'));
    tellLink(LinkSignal::BrokerLost); // the link was not rebuilt
}

void ServiceConnectionHealth::markReconnectScheduled(qint64 attempt, Milliseconds delay, const QString& source) {
    count(&LinkCounts::reconnectsScheduled);
    // Cuts off the fraction: a delay of 2500 ms is logged as 2.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(delay).count();
    logI(QStringLiteral("Мониторинг подключения: запланирован реконнект источник[") + source +
         QStringLiteral("] attempt[") + QString::number(attempt) + QStringLiteral("] delaySec[") +
         QString::number(seconds) + QLatin1Char(']'));
}

void ServiceConnectionHealth::tellLink(LinkSignal signal) const {
    // A mark never fails its caller, whatever a listener does.
    for (const LinkListener& listener : m_linkListeners) {
        // The try sits inside the loop, so a listener that throws does not keep the later ones
        // from getting the signal.
        try {
            listener(signal);
        } catch (const std::exception& e) {
            logE(QStringLiteral("Мониторинг подключения: ошибка слушателя связи [") + errorText(e) + QLatin1Char(']'));
        }
    }
}

// Takes a pointer to the counter's member, so one call raises the same counter in both sets and
// they cannot drift apart.
void ServiceConnectionHealth::count(qint64 LinkCounts::*counter) {
    ++(m_window.*counter);
    ++(m_sinceStart.*counter);
}

void ServiceConnectionHealth::count(OrderedCounts LinkCounts::*counts, const QString& key) {
    increment(m_window.*counts, key);
    increment(m_sinceStart.*counts, key);
}

// A linear search that appends unknown keys at the end, so the summary lists them in the order
// they first occurred in that window.
void ServiceConnectionHealth::increment(OrderedCounts& counts, const QString& key) {
    for (auto& [text, count] : counts) {
        if (text == key) {
            ++count;
            return;
        }
    }
    counts.emplace_back(key, 1);
}

// Two counts of a and one of b, a first, give "a:2,b:1"; no entries give "-", so the brackets in
// the summary are not left empty.
QString ServiceConnectionHealth::mapForm(const OrderedCounts& counts) {
    if (counts.empty()) return QStringLiteral("-");
    QStringList entries;
    for (const auto& [text, count] : counts) entries << text + QLatin1Char(':') + QString::number(count);
    return entries.join(QLatin1Char(','));
}

QString ServiceConnectionHealth::timestampForm(const std::optional<QDateTime>& value) {
    return value ? isoLocalText(*value) : QStringLiteral("null");
}

// Start time and counts are renewed together, so the logged minutes match the period the counts
// cover.
void ServiceConnectionHealth::resetWindow() {
    m_windowStartedAt = m_clock->now();
    m_window = LinkCounts();
}

} // namespace gs
