/*
 * Takes queue deliveries in two steps, so that a burst of contexts costs one full decoding.
 * onMessage parses the body and peeks at its address: a context for this display goes to judge,
 * which checks pairing and creation time and parks it in m_waiting, while anything else is decoded
 * and settled at once in route. applyLatest later empties that slot, decodes the envelope and
 * hands the context to ServiceAppContext. m_prevCreatedAt ties the steps together: judge moves it
 * on at acceptance and applyLatest puts it back when decoding or applying fails. Exceptions from
 * both steps end in fail.
 */
#include "app/services/MessageRouter.h"

#include "app/models/RabbitMessage.h"
#include "app/services/ServiceAppContext.h"
#include "app/services/ServiceConnectionHealth.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceTerminals.h"
#include "config/Config.h"
#include "platform/ErrorTracker.h"
#include "support/di/ServiceRegistry.h"
#include "support/json/JsonLogText.h"
#include "support/logger/Log.h"
#include "support/logger/LogText.h"
#include "support/time/Clock.h"
#include "support/time/DateTimeText.h"

namespace gs {

namespace {

QString timeOrNull(const std::optional<QDateTime>& value) {
    return value ? dateTimeText(*value) : QStringLiteral("null");
}

} // namespace

// What the ordering rules need of a context for this display, read without its context.
struct MessageRouter::ContextAddress {
    // The message's own address, matched against ServiceTerminals; contextTerminalId comes from
    // inside the payload and is matched against the pairing in judge, so the two ids are checked
    // against different sources.
    QString messageTerminalId;
    std::optional<QString> contextTerminalId;
    std::optional<QDateTime> createdAt;
};

namespace {

bool isForThisDisplay(const QString& terminalId, const QString& componentKey) {
    return terminalId == service<ServiceTerminals>()->terminalId() && componentKey == service<Config>()->componentKey();
}

// Reads with the model's own rules; none for anything that is not a well-formed context for this
// display, which the full decoding then handles (and refuses, when it is malformed).
template <typename Address> std::optional<Address> contextAddress(const Json& envelope) {
    // The result type is a template parameter because ContextAddress is private to MessageRouter:
    // a free function cannot name it, but the member onMessage can pass it in.
    try {
        if (!envelope.is_object() || textOr(envelope, "method", {}) != QLatin1String("create_task"))
            return std::nullopt;
        const Json* data = optMember(envelope, "data");
        if (!data || !data->is_object() || textOr(*data, "method", {}) != QLatin1String("gs_update_context"))
            return std::nullopt;
        Address address;
        address.messageTerminalId = textOr(*data, "terminal_id", {});
        if (!isForThisDisplay(address.messageTerminalId, textOr(*data, "component_key", {}))) return std::nullopt;
        const Json* payload = optMember(*data, "payload");
        if (!payload || !payload->is_object()) return std::nullopt;
        address.contextTerminalId = optText(*payload, "terminalId");
        // A missing created_at is accepted and leaves createdAt empty, which skips the age checks
        // in judge. One that is present but unreadable gives no address, so the message takes the
        // route() path instead.
        if (const auto created = optText(*data, "created_at")) {
            address.createdAt = parseIsoDateTime(*created);
            if (!address.createdAt) return std::nullopt;
        }
        return address;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

// The result tells whether a context is waiting, not what became of this body: an ignored or
// broken message still returns true while an earlier context sits in the slot.
bool MessageRouter::onMessage(const QByteArray& body) {
    // Taken here so that a failure is logged with this method as its place and not with fail().
    const auto where = std::source_location::current();
    auto health = service<ServiceConnectionHealth>();
    // Checked before parsing, so an oversized body costs no JSON tree. Exactly 524288 bytes still
    // pass, 524289 are refused, and a refused body counts both as received and as ignored.
    if (body.size() > kMaxBodyBytes) {
        logE(QStringLiteral("Отклонено сообщение больше допустимого размера size[") + QString::number(body.size()) +
             QStringLiteral("] limit[") + QString::number(kMaxBodyBytes) + QLatin1Char(']'));
        health->markRabbitMessageReceived();
        health->markRabbitIgnored(QString::fromUtf8(kTooLargeReason));
        return hasWaitingContext();
    }
    // A parse error is kept instead of handled on the spot, so that the body is logged and counted
    // as received first; it is then thrown again below to share the one handler with decoding
    // errors.
    std::optional<Json> parsed;
    std::optional<JsonError> parseError;
    try {
        parsed = parseJson(body.isEmpty() ? QByteArray("{}") : body);
    } catch (const JsonError& error) {
        parseError = error;
    }
    // Must be built before judge, which takes the parsed envelope by move. The address holds its
    // own strings, so it outlives that move too.
    const QString logged = bodyLogText(body, parsed ? &*parsed : nullptr);
    logD(QStringLiteral("Received ") + logged);
    health->markRabbitMessageReceived();
    try {
        if (parseError) throw *parseError;
        if (const auto address = contextAddress<ContextAddress>(*parsed))
            judge(std::move(*parsed), *address, logged, body.size());
        else
            route(*parsed);
    } catch (const std::exception& error) {
        fail(logged, error, where);
    }
    return hasWaitingContext();
}

void MessageRouter::route(const Json& envelope) {
    // Decoding comes before the address check, so a body that fromJson refuses is counted as a
    // decode error and not as an address mismatch.
    const RabbitMessage message = RabbitMessage::fromJson(envelope);
    auto health = service<ServiceConnectionHealth>();
    const QString ownTerminalId = service<ServiceTerminals>()->terminalId();
    const QString componentKey = service<Config>()->componentKey();

    if (!isForThisDisplay(message.addressTerminalId(), message.addressComponentKey())) {
        logT(QStringLiteral("Игнор сообщения: не совпали terminalId или componentKey messageTerminalId[") +
             message.addressTerminalId() + QStringLiteral("] expectedTerminalId[") + ownTerminalId +
             QStringLiteral("] messageComponentKey[") + message.addressComponentKey() +
             QStringLiteral("] expectedComponentKey[") + componentKey + QLatin1Char(']'));
        health->markRabbitIgnored(QStringLiteral("несовпадение_terminal_или_component"));
        return;
    }
    if (message.isConfigUpdate()) {
        service<ServiceTerminals>()->updateConfig(std::get<UpdateConfigData>(message.data).data);
        return;
    }
    // A well-formed context for this display was judged before; what is left is a task of another kind.
    logT(QStringLiteral("Игнор rabbit-сообщения с неподдерживаемым методом method[") + message.method +
         QLatin1Char(']'));
    health->markRabbitIgnored(QStringLiteral("неподдерживаемый_метод"));
}

// The order of the checks matters: pairing first, then a stale mark is dropped, then the new time
// is held against the clock, and last against the mark. A refusal returns before the slot and the
// mark are set, so a context already waiting stays.
void MessageRouter::judge(Json envelope, const ContextAddress& address, const QString& loggedBody, qsizetype size) {
    auto health = service<ServiceConnectionHealth>();
    const auto& pairing = service<ServicePayloads>()->payload();
    const std::optional<QString> pairedTerminalId =
        pairing ? std::optional<QString>(pairing->payload.connection.terminalId) : std::nullopt;
    // The first test is needed because two empty optionals compare equal: without it an unpaired
    // display would accept a context that has no terminalId.
    if (!pairedTerminalId || pairedTerminalId != address.contextTerminalId) {
        logI(QStringLiteral("Игнор сообщения от другого терминала. messageTerminalId[") + address.messageTerminalId +
             QStringLiteral("] contextTerminalId[") + textOrNull(address.contextTerminalId) +
             QStringLiteral("] payloadTerminalId[") + textOrNull(pairedTerminalId) + QLatin1Char(']'));
        health->markRabbitIgnored(QStringLiteral("несовпадение_payload_terminal"));
        return;
    }

    const QDateTime now = service<Clock>()->now();
    const QDateTime horizon = now.addSecs(kFutureHorizonSeconds);
    const std::optional<QDateTime>& created = address.createdAt;
    // Accepted times lie within the horizon, so the mark can pass it only after the clock went
    // back. Say 12:04 was accepted at 12:00 and the clock is then set to 11:50: the horizon is
    // 11:55, and without the reset contexts stamped with the corrected time would be dropped as
    // old.
    if (m_prevCreatedAt && *m_prevCreatedAt > horizon) {
        logE(QStringLiteral("Сброс некорректного prevCreatedAt из будущего prevCreatedAt[") +
             dateTimeText(*m_prevCreatedAt) + QStringLiteral("] now[") + dateTimeText(now) + QLatin1Char(']'));
        m_prevCreatedAt.reset();
    }
    // With now at 12:00:00 a context stamped 12:05:00 passes and one stamped 12:05:01 is refused.
    // Letting it in would push the mark ahead and make the following contexts look old.
    if (created && *created > horizon) {
        logE(QStringLiteral("Игнор сообщения с подозрительным createdAt из будущего newCreatedAt[") +
             dateTimeText(*created) + QStringLiteral("] now[") + dateTimeText(now) + QLatin1Char(']'));
        health->markRabbitIgnored(QStringLiteral("createdAt_из_будущего"));
        return;
    }
    if (m_prevCreatedAt && created && *created < *m_prevCreatedAt) {
        const qint64 deltaMs = created->msecsTo(*m_prevCreatedAt);
        const QString times = QStringLiteral("prevCreatedAt[") + dateTimeText(*m_prevCreatedAt) +
                              QStringLiteral("] newCreatedAt[") + dateTimeText(*created) +
                              QStringLiteral("] deltaMs[") + QString::number(deltaMs) + QLatin1Char(']');
        // With the mark at 12:00:30, a context of 12:00:22 is 8000 ms late and accepted, one of
        // 12:00:19 is 11000 ms late and ignored; exactly 10000 ms still passes.
        if (deltaMs > kOldToleranceMs) {
            logI(QStringLiteral("Игнор старого сообщения. ") + times);
            health->markRabbitIgnored(QStringLiteral("старое_сообщение"));
            return;
        }
        logI(QStringLiteral("Принимаем слегка несортированное сообщение ") + times);
    }

    if (m_waiting) {
        ++m_skipped;
        health->markRabbitIgnored(QStringLiteral("пропущен_ради_более_нового"));
    }
    // Has to come before the next line, since it saves the old mark for the rollback in
    // applyLatest.
    m_waiting = Waiting{std::move(envelope), loggedBody, size, created, m_prevCreatedAt};
    // The mark follows the accepted context, also backwards within the tolerance. A context
    // without a time empties it, so the next one is not compared by age.
    m_prevCreatedAt = created;
}

bool MessageRouter::applyLatest() {
    if (!m_waiting) return false;
    Waiting waiting = std::move(*m_waiting);
    // A moved-from optional still holds a value, so without the reset hasWaitingContext() would
    // stay true. Emptying the slot before decoding also means that a context that fails is not
    // tried again.
    m_waiting.reset();
    if (m_skipped > 0) {
        logI(QStringLiteral("Пропущены контексты, которые сменил более новый, count[") + QString::number(m_skipped) +
             QLatin1Char(']'));
        m_skipped = 0;
    }
    try {
        RabbitMessage message = RabbitMessage::fromJson(waiting.envelope);
        waiting.envelope = Json(); // the screens are rebuilt next; the parsed body is no longer needed
        apply(std::move(std::get<CreateTaskData>(message.data).payload), waiting.createdAt, waiting.prevCreatedAt);
        // Reached only when apply returned, so after a failure the size still belongs to the
        // context applied before.
        m_appliedBodySize = waiting.size;
        return true;
    } catch (const std::exception& error) {
        // Takes back the acceptance. If the mark was 12:00:00 and a context of 12:00:40 fails
        // here, a good one of 12:00:20 can still come in; against 12:00:40 it would be 20000 ms
        // late and dropped.
        m_prevCreatedAt = waiting.prevCreatedAt;
        fail(waiting.loggedBody, error, std::source_location::current());
        return false;
    }
}

void MessageRouter::apply(AppContext context, const std::optional<QDateTime>& createdAt,
                          const std::optional<QDateTime>& prevCreatedAt) {
    if (!createdAt)
        logI(QStringLiteral("Применяем контекст без createdAt prevCreatedAt[") + timeOrNull(prevCreatedAt) +
             QStringLiteral("] contextTerminalId[") + textOrNull(context.terminalId) + QLatin1Char(']'));
    // A reference into context, so the log line must be built before context is moved away below.
    const auto& order = context.order;
    logI(QStringLiteral("Применяем app context createdAt[") + timeOrNull(createdAt) +
         QStringLiteral("] currentIikoScreen[") + textOrNull(context.currentIikoScreen) +
         QStringLiteral("] orderOpened[") + boolOrNull(context.orderOpened) + QStringLiteral("] orderId[") +
         (order ? order->id : QStringLiteral("null")) + QStringLiteral("] orderNumber[") +
         (order ? textOrNull(order->number) : QStringLiteral("null")) + QLatin1Char(']'));
    service<ServiceAppContext>()->setContext(std::move(context));
    // Comes after setContext, so a context whose hand-over throws is not counted as an update.
    service<ServiceConnectionHealth>()->markContextUpdated(createdAt);
}

void MessageRouter::fail(const QString& loggedBody, const std::exception& error, std::source_location where) {
    logE(QStringLiteral("Failed decode payload [") + loggedBody + QLatin1Char(']'), QString::fromUtf8(error.what()),
         where);
    service<ServiceConnectionHealth>()->markRabbitDecodeError(error);
    service<ErrorTracker>()->captureException(std::current_exception()); // called inside the handler
}

} // namespace gs
