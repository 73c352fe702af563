#include "app/services/MessageRouter.h"

#include "app/models/RabbitMessage.h"
#include "app/services/ServiceAppContext.h"
#include "app/services/ServiceConnectionHealth.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceTerminals.h"
#include "config/Config.h"
#include "platform/ErrorTracker.h"
#include "platform/rest/CredentialMask.h"
#include "support/di/ServiceRegistry.h"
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

void MessageRouter::onMessage(const QByteArray& body) {
    const QString logged = CredentialMask::text(QString::fromUtf8(body));
    logD(QStringLiteral("Received ") + logged);
    service<ServiceConnectionHealth>()->markRabbitMessageReceived();
    try {
        route(body);
    } catch (const std::exception& error) {
        logE(QStringLiteral("Failed decode payload [") + logged + QLatin1Char(']'), QString::fromUtf8(error.what()));
        service<ServiceConnectionHealth>()->markRabbitDecodeError(error);
        service<ErrorTracker>()->captureException(std::current_exception());
    }
}

void MessageRouter::route(const QByteArray& body) {
    const RabbitMessage message = RabbitMessage::fromJson(parseJson(body.isEmpty() ? QByteArray("{}") : body));
    auto health = service<ServiceConnectionHealth>();
    const QString ownTerminalId = service<ServiceTerminals>()->terminalId();
    const QString componentKey = service<Config>()->componentKey();

    if (message.addressTerminalId() != ownTerminalId || message.addressComponentKey() != componentKey) {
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
    if (!message.isGsUpdateContext()) {
        logT(QStringLiteral("Игнор rabbit-сообщения с неподдерживаемым методом method[") + message.method +
             QLatin1Char(']'));
        health->markRabbitIgnored(QStringLiteral("неподдерживаемый_метод"));
        return;
    }
    applyContext(std::get<CreateTaskData>(message.data), message.addressTerminalId());
}

void MessageRouter::applyContext(const CreateTaskData& task, const QString& messageTerminalId) {
    auto health = service<ServiceConnectionHealth>();
    const AppContext& context = task.payload;
    const auto& pairing = service<ServicePayloads>()->payload();
    const std::optional<QString> pairedTerminalId =
        pairing ? std::optional<QString>(pairing->payload.connection.terminalId) : std::nullopt;
    if (!pairedTerminalId || pairedTerminalId != context.terminalId) {
        logI(QStringLiteral("Игнор сообщения от другого терминала. messageTerminalId[") + messageTerminalId +
             QStringLiteral("] contextTerminalId[") + textOrNull(context.terminalId) +
             QStringLiteral("] payloadTerminalId[") + textOrNull(pairedTerminalId) + QLatin1Char(']'));
        health->markRabbitIgnored(QStringLiteral("несовпадение_payload_terminal"));
        return;
    }

    const QDateTime now = service<Clock>()->now();
    const QDateTime horizon = now.addSecs(kFutureHorizonSeconds);
    const std::optional<QDateTime>& created = task.createdAt;
    if (m_prevCreatedAt && *m_prevCreatedAt > horizon) {
        logE(QStringLiteral("Сброс некорректного prevCreatedAt из будущего prevCreatedAt[") +
             dateTimeText(*m_prevCreatedAt) + QStringLiteral("] now[") + dateTimeText(now) + QLatin1Char(']'));
        m_prevCreatedAt.reset();
    }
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
        if (deltaMs > kOldToleranceMs) {
            logI(QStringLiteral("Игнор старого сообщения. ") + times);
            health->markRabbitIgnored(QStringLiteral("старое_сообщение"));
            return;
        }
        logI(QStringLiteral("Принимаем слегка несортированное сообщение ") + times);
    }

    if (!created)
        logI(QStringLiteral("Применяем контекст без createdAt prevCreatedAt[") + timeOrNull(m_prevCreatedAt) +
             QStringLiteral("] contextTerminalId[") + textOrNull(context.terminalId) + QLatin1Char(']'));
    m_prevCreatedAt = created;
    const auto& order = context.order;
    logI(QStringLiteral("Применяем app context createdAt[") + timeOrNull(created) +
         QStringLiteral("] currentIikoScreen[") + textOrNull(context.currentIikoScreen) +
         QStringLiteral("] orderOpened[") + boolOrNull(context.orderOpened) + QStringLiteral("] orderId[") +
         (order ? order->id : QStringLiteral("null")) + QStringLiteral("] orderNumber[") +
         (order ? textOrNull(order->number) : QStringLiteral("null")) + QLatin1Char(']'));
    service<ServiceAppContext>()->setContext(context);
    health->markContextUpdated(created);
}

} // namespace gs
