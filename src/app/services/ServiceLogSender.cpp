/*
 * Collects log events in a bounded queue and pushes them to the log server in batches. addLog()
 * fills the queue, a one-shot timer starts sendLogs(), and every finished attempt, accepted or
 * not, arms the timer again. A failed batch stays queued and goes out with the next attempt,
 * unless the server says its entries are too old. m_pendingBytes mirrors the text size of
 * m_pending and has to change with it.
 */
#include "app/services/ServiceLogSender.h"

#include "app/services/ServiceAppContext.h"
#include "app/services/ServiceTerminals.h"
#include "platform/HttpError.h"
#include "support/async/Async.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/logger/LogTextBytes.h"
#include "support/time/DateTimeText.h"

#include <QRegularExpression>

#include <algorithm>

namespace gs {

namespace {

void putIfText(Json& labels, const char* key, const std::optional<QString>& value) {
    if (value && !value->isEmpty()) labels[key] = *value;
}

} // namespace

// m_http is built from the member m_scheduler because the parameter has been moved from by then;
// this relies on m_scheduler being declared before m_http.
ServiceLogSender::ServiceLogSender(LogPushTarget target, std::shared_ptr<Clock> clock,
                                   std::shared_ptr<Scheduler> scheduler)
    : m_target(std::move(target)), m_clock(std::move(clock)), m_scheduler(std::move(scheduler)), m_http(m_scheduler) {}

ServiceLogSender::~ServiceLogSender() { m_timer.cancel(); }

void ServiceLogSender::addLog(const LogEvent& event) {
    // Without a log server nothing is ever sent, so nothing is kept either.
    if (!m_target.isEnabled()) return;
    const qsizetype bytes = textBytes(event);
    // The count is tested before the push, so the queue levels off at 1001 events. One event above
    // 4 MiB empties the queue and is still added: the empty check ends the loop.
    while (!m_pending.empty() && (m_pending.size() > kMaxPending || m_pendingBytes + bytes > kMaxPendingBytes)) {
        m_pendingBytes -= textBytes(m_pending.front().event);
        m_pending.pop_front();
    }
    m_pending.push_back({m_nextId++, event});
    m_pendingBytes += bytes;
}

void ServiceLogSender::init() {
    if (!m_target.isEnabled()) {
        logI(QStringLiteral("Отправка логов выключена: адрес сервера логов не задан"));
        return;
    }
    updateTimer();
}

void ServiceLogSender::updateTimer() {
    m_timer.cancel();
    // The timer holds only a weak reference, so a pending send does not keep the service alive.
    m_timer = m_scheduler->singleShot(kSendDelay, [weak = weak_from_this()] {
        if (auto self = weak.lock()) startDetached(self->sendLogs());
    });
}

QCoro::Task<void> ServiceLogSender::sendLogs() {
    auto self = shared_from_this();
    _removeOldLogs();
    // The batch is a copy because addLog() can change the queue while the request is awaited.
    std::vector<LogEvent> batch;
    batch.reserve(m_pending.size());
    for (const Pending& pending : m_pending) batch.push_back(pending.event);
    const std::optional<std::uint64_t> lastId =
        m_pending.empty() ? std::nullopt : std::optional<std::uint64_t>(m_pending.back().id);

    std::optional<HttpResponse> response;
    QString failure;
    try {
        response = co_await m_http.fetch(logPushRequest(m_target, currentLabels(), batch));
    } catch (const HttpError& error) {
        // An HTTP error that carries a response is judged by its status below, like a normal
        // answer.
        if (error.response())
            response = *error.response();
        else
            failure = QString::fromUtf8(error.what());
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }

    // Removal goes by id, not by count: if ids 5 to 9 were sent and addLog() meanwhile dropped 5
    // and added 10, "up to 9" removes 6 to 9 and keeps 10.
    if (response && QString::number(response->statusCode).startsWith(QLatin1Char('2'))) {
        // Events queued while the request ran came after the batch and stay.
        if (lastId) dropPendingIf([&](const Pending& p) { return p.id <= *lastId; });
        updateTimer();
        co_return;
    }
    if (response) {
        // onErrorLogSend() searches this text for the status and the oldest acceptable time, so
        // anything in the body past the quoted limit goes unnoticed.
        failure = QStringLiteral("Ошибка отправки логов код(") + QString::number(response->statusCode) +
                  QStringLiteral(") [") + httpDataText(response->data).value_or(QString()).left(kMaxQuotedBody) +
                  QLatin1Char(']');
    }
    onErrorLogSend(failure);
}

std::vector<LogEvent> ServiceLogSender::pendingLogs() const {
    std::vector<LogEvent> events;
    for (const Pending& pending : m_pending) events.push_back(pending.event);
    return events;
}

void ServiceLogSender::onErrorLogSend(const QString& error) {
    logE(QStringLiteral("Ошибка при отправке логов в loki [") + withoutCredential(error) + QLatin1Char(']'));
    if (error.contains(QLatin1String("400")) && error.contains(QLatin1String("too far behind"))) {
        logI(QStringLiteral("Удаляем старые логи из-за ошибки таймстемпов"));
        _removeLogsOlderThanAcceptableTime(error);
    }
    updateTimer();
}

void ServiceLogSender::_removeOldLogs() {
    // The comparison is strict: an event exactly 24 hours old is still sent.
    const qsizetype removed = removeOlderThan(m_clock->now().addSecs(-kMaxAge.count()));
    if (removed > 0) logI(QStringLiteral("Удалено старых логов: ") + QString::number(removed));
}

void ServiceLogSender::_removeLogsOlderThanAcceptableTime(const QString& text) {
    const std::optional<QDateTime> oldest = _parseOldestAcceptableTimestamp(text);
    // Without a readable time nothing is removed, and the same events are tried again.
    if (!oldest) return;
    const qsizetype removed = removeOlderThan(*oldest);
    logI(QStringLiteral("Удалено ") + QString::number(removed) + QStringLiteral(" логов старше ") +
         dateTimeText(*oldest));
}

std::optional<QDateTime> ServiceLogSender::_parseOldestAcceptableTimestamp(const QString& text) {
    // The capture ends at the first character other than a digit, T, Z, colon or hyphen, so a
    // comma after the time is left out.
    static const QRegularExpression pattern(QStringLiteral("oldest acceptable timestamp is: ([0-9TZ:-]+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const QString value = match.captured(1);
    std::optional<QDateTime> time = parseIsoDateTime(value);
    if (!time) logE(QStringLiteral("Ошибка парсинга времени из ошибки Loki: Invalid date format ") + value);
    return time;
}

qsizetype ServiceLogSender::removeOlderThan(const QDateTime& time) {
    const std::size_t before = m_pending.size();
    dropPendingIf([&](const Pending& p) { return p.event.time < time; });
    return static_cast<qsizetype>(before - m_pending.size());
}

void ServiceLogSender::dropPendingIf(const std::function<bool(const Pending&)>& which) {
    // The predicate runs once per event, which lets it subtract the size of each event it removes.
    std::erase_if(m_pending, [&](const Pending& p) {
        if (!which(p)) return false;
        m_pendingBytes -= textBytes(p.event);
        return true;
    });
}

Json ServiceLogSender::currentLabels() const {
    Json labels = Json::object();
    labels["guest_id"] = service<ServiceTerminals>()->terminalId();
    // Without a context or an order the labels are simply fewer; empty values are left out too.
    if (const auto context = service<ServiceAppContext>()->context()) {
        putIfText(labels, "context_terminalID", context->terminalId);
        if (context->order) {
            putIfText(labels, "context_orderNum", context->order->number);
            putIfText(labels, "context_orderId", context->order->id);
        }
    }
    return labels;
}

// A server may echo what it was sent; the credential must not reach a log line through it.
QString ServiceLogSender::withoutCredential(QString text) const {
    static const QString mask = QStringLiteral("******");
    // The credential can appear encoded, as in the header, or as the plain password, so both forms
    // are masked.
    const QString token = m_target.authorization().mid(QStringLiteral("Basic ").size());
    text.replace(token, mask);
    // Replacing an empty string would insert the mask around every character.
    if (!m_target.password.isEmpty()) text.replace(m_target.password, mask);
    return text;
}

} // namespace gs
