/*
 * Registers the display, subscribes it to updates and rechecks that subscription from a
 * single-shot timer. sendConnect stores the response and passes its broker settings to the queue
 * listener; sendSubscribe sends the task, records the time and applies the returned context. Each
 * timer firing ends by arming the next check, starting a full reconnect when no connect data is
 * held, or entering the error path, which retries every five minutes and shows an alert after an
 * hour. init has to run first, because both requests carry m_terminalId. Coroutines that touch the
 * object after suspending hold a shared pointer to it, so the service must be owned by one.
 */
#include "app/services/ServiceTerminals.h"

#include "app/api/Request.h"
#include "app/api/TerminalsRestClient.h"
#include "app/models/AppContext.h"
#include "app/services/FullReconnect.h"
#include "app/services/QueueListener.h"
#include "app/services/ServiceAppContext.h"
#include "app/services/ServiceConnectionHealth.h"
#include "app/services/ServiceDevice.h"
#include "app/services/ServicePayloads.h"
#include "config/Config.h"
#include "platform/rest/ApiUnknownError.h"
#include "platform/rest/CredentialMask.h"
#include "support/async/Async.h"
#include "support/async/StdFailure.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/logger/LogText.h"
#include "support/storage/StorageKeys.h"
#include "support/storage/ToolsStorage.h"
#include "support/time/Clock.h"
#include "support/time/DateTimeText.h"
#include "support/tools/ErrorDescription.h"
#include "support/ui/AlertPresenter.h"

#include <QUuid>

#include <cmath>

namespace gs {

namespace {

const QString kSubscribeMethod = QStringLiteral("guest_screen_subscribe");

QString isoOrNull(const std::optional<QDateTime>& value) {
    return value ? isoLocalText(*value) : QStringLiteral("null");
}

// The outcome's error in the order callers expect: API, network, other, else a fixed unknown error.
template <typename Details> [[noreturn]] void throwOutcome(const Details& outcome) {
    // Thrown by value with its own type, so callers can catch the API error itself; the two below
    // are rethrown as they were captured.
    if (outcome.apiError) throw *outcome.apiError;
    if (outcome.networkError) std::rethrow_exception(outcome.networkError);
    if (outcome.otherError) std::rethrow_exception(outcome.otherError);
    // Also reached when the request reports no error but brought no data, since callers treat
    // missing data as a failure.
    throw ApiUnknownError(QStringLiteral("Failed terminals connect"));
}

// Checks the errors in the same order as throwOutcome, so the text logged and reported describes
// the exception that is then thrown.
template <typename Details> QString outcomeText(const Details& outcome) {
    if (outcome.apiError) return outcome.apiError->toString();
    if (outcome.networkError) return errorText(outcome.networkError);
    if (outcome.otherError) return errorText(outcome.otherError);
    return QStringLiteral("null");
}

} // namespace

// The id is created once and stored, so the display presents the same one after a restart. An
// empty stored string counts as no id.
void ServiceTerminals::init() {
    auto storage = service<ToolsStorage>();
    m_terminalId = storage->getString(QString::fromLatin1(StorageKeys::terminalId));
    if (m_terminalId.isEmpty()) {
        m_terminalId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        storage->putString(QString::fromLatin1(StorageKeys::terminalId), m_terminalId);
    }
}

// Replaces the stored response, or drops it when given nullopt, after which the next timer firing
// does a full reconnect. The JSON goes through CredentialMask before logging, because the response
// includes the broker settings.
void ServiceTerminals::setData(const std::optional<ConnectResponse>& response) {
    const QString json =
        response ? QString::fromStdString(CredentialMask::json(response->toJson()).dump()) : QStringLiteral("null");
    logI(QStringLiteral("Вызван ") + json);
    m_connectData = response;
}

QCoro::Task<std::vector<Attribute>> ServiceTerminals::buildConnectAttributes() {
    std::vector<Attribute> attributes;
    // Empty values are left out, so an attribute is either sent with text or not sent at all.
    auto add = [&attributes](const char* key, const QString& value) {
        if (!value.isEmpty()) attributes.push_back(Attribute{QString::fromLatin1(key), Json(value)});
    };
    add("Device.os", QStringLiteral("windows"));
    const QString deviceName = co_await service<ServiceDevice>()->getDeviceName();
    add("Device.name", deviceName);
    // No package information exists in this build, so the version attribute is never sent.
    logE(QStringLiteral("Connect: не удалось прочитать версию приложения"),
         QStringLiteral("package information is not available"));
    logI(QStringLiteral("Connect: версия приложения недоступна, атрибут App.*.Version пропущен"));
    add("Device.DeviceGuid", m_terminalId);
    // Read after the await above, so the attributes reflect the pairing at this moment. An
    // unpaired display still registers, just without these six.
    if (const auto& pairing = service<ServicePayloads>()->payload()) {
        const TerminalInfo& info = pairing->payload.terminal_info;
        add("Iiko.Restaurant.Address", info.restaurant.address);
        add("Iiko.Restaurant.CompanyName", info.restaurant.company_name);
        add("Iiko.Restaurant.Name", info.restaurant.name);
        add("Iiko.Terminal.Name", info.terminal.name);
        add("Iiko.Terminal.Group.Id", info.terminal_group.id);
        add("Iiko.Terminal.Group.Name", info.terminal_group.name);
    }
    co_return attributes;
}

// Returns only once startListen has finished, and throws if the request or the listener start
// fails. The full reconnect relies on this to count the step as failed.
QCoro::Task<ConnectResponse> ServiceTerminals::sendConnect(bool isShowDefaultErrors, bool withProgressDialog) {
    auto self = shared_from_this(); // a pending call keeps its service alive
    auto attributes = co_await buildConnectAttributes();
    auto client = service<TerminalsRestClient>();
    Request<ConnectResponse> request(
        client->sendConnect(service<Config>()->componentKey(), ConnectData{std::move(attributes)}, m_terminalId),
        RequestOptions{true, isShowDefaultErrors});
    if (withProgressDialog) request.withProgressDialog();
    const auto outcome = co_await request.send();
    if (outcome.isError || !outcome.data) throwOutcome(outcome);

    const ConnectResponse response = *outcome.data;
    // Stored before the listener starts, so the connect data is already in place while startListen
    // runs, and it stays if startListen throws.
    setData(response);
    co_await service<QueueListener>()->startListen(response.rabbit_mq_config);
    co_return response;
}

QCoro::Task<std::optional<TaskResponse>> ServiceTerminals::sendSubscribe(bool isShowDefaultErrors,
                                                                         bool restartTimerOnSuccess, QString source,
                                                                         bool withProgressDialog) {
    auto self = shared_from_this(); // a pending call keeps its service alive
    auto health = service<ServiceConnectionHealth>();
    const QString deviceName = co_await service<ServiceDevice>()->getDeviceName();
    const auto& pairing = service<ServicePayloads>()->payload();
    // Not being paired is no exception here: the caller gets nullopt. The timer path then simply
    // arms its next check, while the full reconnect turns it into a failure.
    if (!pairing) {
        logE(QStringLiteral("sendSubscribe[") + source + QStringLiteral("] пропущен: pluginConnectionData == null"));
        health->markSubscribeError(std::runtime_error("pluginConnectionData == null"), source);
        co_return std::nullopt;
    }
    // Kept as a copy in the coroutine frame, so the values used for the request do not depend on
    // the pairing staying unchanged while it is awaited.
    const Connection connection = pairing->payload.connection;
    auto clock = service<Clock>();
    const QDateTime started = clock->now();
    logI(QStringLiteral("sendSubscribe[") + source + QStringLiteral("] старт terminalIdПлагина[") +
         connection.terminalId + QStringLiteral("] componentПлагина[") + connection.component_name +
         QStringLiteral("] terminalIdЛокальный[") + m_terminalId + QLatin1Char(']'));

    TaskData task{kSubscribeMethod, kTaskExpirationSeconds,
                  TaskPayload{m_terminalId, deviceName, service<Config>()->componentKey()}};
    auto client = service<TerminalsRestClient>();
    Request<TaskResponse> request(client->sendTask(connection.component_name, task, true, connection.terminalId),
                                  RequestOptions{true, isShowDefaultErrors});
    if (withProgressDialog) request.withProgressDialog();
    const auto outcome = co_await request.send();
    const QString elapsed = QString::number(started.msecsTo(clock->now()));

    // Reported to the health service before throwing, as throwOutcome does not return.
    if (outcome.isError || !outcome.data) {
        const QString details = outcomeText(outcome);
        logE(QStringLiteral("sendSubscribe[") + source + QStringLiteral("] ошибка запроса elapsedMs[") + elapsed +
             QStringLiteral("] details[") + details + QLatin1Char(']'));
        health->markSubscribeError(std::runtime_error(details.toStdString()), source);
        throwOutcome(outcome);
    }
    const TaskResponse& response = *outcome.data;
    logI(QStringLiteral("sendSubscribe[") + source + QStringLiteral("] ответ status[") +
         QString::number(response.status) + QStringLiteral("] elapsedMs[") + elapsed + QLatin1Char(']'));

    // The request itself can succeed while the task does not. Any status but kDoneStatus,
    // including one for an unfinished task, ends in FailedSubscribeError.
    if (response.status != kDoneStatus) {
        const QString result =
            response.result ? QString::fromStdString(response.result->dump()) : QStringLiteral("null");
        logE(QStringLiteral("sendSubscribe[") + source + QStringLiteral("] завершился неуспешно по статусу status[") +
             QString::number(response.status) + QStringLiteral("] result[") + result + QLatin1Char(']'));
        health->markSubscribeError(
            std::runtime_error(
                ("status[" + QString::number(response.status) + "] result[" + result + "]").toStdString()),
            source);
        throw FailedSubscribeError(extractTaskErrorMessage(response.result));
    }

    // Success closes the error window, so a later failure gets a full hour of retries again. The
    // time is updated before the timer starts because startSubscriptionTimer logs it.
    m_subscriptionErrorSince.reset();
    health->markSubscribeSuccess(source);
    updateSubscribedAt();
    // The timer path passes false, since onSubscriptionTimerFire arms the next check itself.
    if (restartTimerOnSuccess) startSubscriptionTimer();
    if (response.result) {
        // A result that is no context fails the call: the subscription itself is already marked done.
        const AppContext context = AppContext::fromJson(*response.result);
        service<ServiceAppContext>()->setContext(context);
        logI(QStringLiteral("sendSubscribe[") + source + QStringLiteral("] контекст применен terminalIdКонтекста[") +
             textOrNull(context.terminalId) + QStringLiteral("] currentIikoScreen[") +
             textOrNull(context.currentIikoScreen) + QStringLiteral("] orderOpened[") +
             boolOrNull(context.orderOpened) + QLatin1Char(']'));
    }
    co_return response;
}

// Picks the most readable text in the result: a plain string as it is, an object's "message", else
// the whole value as JSON. For example {"message":"busy"} gives busy, {"message":42} gives 42 and
// {"code":7} gives {"code":7}. A missing or null result, or a null message, gives nullopt, and
// FailedSubscribeError then uses its bare name.
std::optional<QString> ServiceTerminals::extractTaskErrorMessage(const std::optional<Json>& result) {
    if (!result || result->is_null()) return std::nullopt;
    if (result->is_string()) return QString::fromStdString(result->get<std::string>());
    if (result->is_object() && result->contains("message")) {
        const Json& message = (*result)["message"];
        if (message.is_null()) return std::nullopt;
        return message.is_string() ? QString::fromStdString(message.get<std::string>())
                                   : QString::fromStdString(message.dump());
    }
    return QString::fromStdString(result->dump());
}

void ServiceTerminals::updateSubscribedAt() { m_subscribedAt = service<Clock>()->now(); }

// One handle serves both the regular check and the error retry, so scheduling either replaces the
// other. The callback captures a plain this, which is why onDispose cancels the timer; once
// running, the coroutine holds its own shared pointer.
void ServiceTerminals::scheduleCheck(Milliseconds delay) {
    m_subscriptionTimer.cancel();
    m_subscriptionTimer = service<Scheduler>()->singleShot(delay, [this] { startDetached(onSubscriptionTimerFire()); });
}

// Sets how often the subscription is looked at, not how often it is renewed: checkSubscription
// decides that from its age.
void ServiceTerminals::startSubscriptionTimer() {
    const int seconds = service<Config>()->subscriptionTimerSeconds();
    m_subscriptionTimer.cancel();
    logI(QStringLiteral("Запуск таймера подписки через [") + QString::number(seconds) +
         QStringLiteral("] сек последнееОбновление[") + isoOrNull(m_subscribedAt) + QLatin1Char(']'));
    // The long long factor widens the product, so a large number of seconds does not overflow int.
    scheduleCheck(Milliseconds(seconds * 1000LL));
}

// Renews after three quarters of the session timeout, leaving the last quarter for retries. The
// default of 240 minutes gives 180; a timeout of 30 gives 22.5, rounded to 23.
qint64 ServiceTerminals::thresholdMinutes(const std::optional<ConnectResponse>& connectData) {
    qint64 timeout = kDefaultSessionTimeoutMinutes;
    if (connectData && connectData->config.data && connectData->config.data->session_timeout_minutes)
        timeout = *connectData->config.data->session_timeout_minutes;
    return std::llround(timeout * 0.75); // halves away from zero
}

// Entry point of each check, from the timer or the alert's retry button. Failures of
// checkSubscription are caught here and passed to the recovery path, not to the detached caller.
QCoro::Task<void> ServiceTerminals::onSubscriptionTimerFire() {
    auto self = shared_from_this(); // a pending call keeps its service alive
    if (!m_connectData) {
        logI(QStringLiteral("_onSubscriptionTimerFire: connectData == null, полный reconnect"));
        // No check is armed here: a successful reconnect starts the timer again in its subscribe
        // step, and a failed one has its own retries.
        co_await reconnectAll();
        co_return;
    }
    // The exception is carried out of the handler because C++ does not allow co_await inside a
    // catch block.
    std::exception_ptr failure;
    try {
        co_await checkSubscription();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        startSubscriptionTimer();
        co_return;
    }
    // sendSubscribe has already marked its request and status errors under its own source. This
    // mark also covers the rest, such as a result that cannot be read as a context.
    withStdException(failure, [](const std::exception& error) {
        service<ServiceConnectionHealth>()->markSubscribeError(error, QStringLiteral("исключение_колбэка_таймера"));
    });
    logE(QStringLiteral("_onSubscriptionTimerFire завершился с ошибкой, включаем восстановление"), errorText(failure));
    co_await handleSubscriptionTimerError(failure);
}

QCoro::Task<void> ServiceTerminals::checkSubscription() {
    auto self = shared_from_this(); // a pending call keeps its service alive
    const qint64 minutes = thresholdMinutes(m_connectData);
    const QDateTime threshold = service<Clock>()->now().addSecs(-minutes * 60);
    logI(QStringLiteral("_onSubscriptionTimerFire таймаутСессииМинут[") + QString::number(minutes) +
         QStringLiteral("] порогВремени[") + isoLocalText(threshold) + QStringLiteral("] последнееОбновление[") +
         isoOrNull(m_subscribedAt) + QLatin1Char(']'));
    // With a threshold of 180 minutes, a subscription made 179 minutes ago is left alone and one
    // made 181 minutes ago is renewed. Without a recorded time it is always renewed.
    if (m_subscribedAt && *m_subscribedAt >= threshold) {
        logI(QStringLiteral("_onSubscriptionTimerFire пропуск sendSubscribe: подписка еще актуальна"));
        co_return;
    }
    co_await sendSubscribe(false, false, QStringLiteral("таймер"));
}

// The first failure opens a window that later ones are measured against. Failures at 0, 5 and up
// to 55 minutes each arm another check; one at 60 minutes or later goes to the alert. The division
// drops part minutes, so 59 min 59 s still counts as 59.
QCoro::Task<void> ServiceTerminals::handleSubscriptionTimerError(std::exception_ptr error) {
    auto self = shared_from_this(); // a pending call keeps its service alive
    const QDateTime now = service<Clock>()->now();
    if (!m_subscriptionErrorSince) m_subscriptionErrorSince = now;
    const qint64 elapsedMinutes = m_subscriptionErrorSince->secsTo(now) / 60;
    if (elapsedMinutes >= kErrorWindowMinutes) {
        logE(QStringLiteral("Ошибка _onSubscriptionTimerFire не устранена за [60] минут, показываем popup"));
        // No check is armed on this path unless the alert cannot be shown, so the next attempt
        // comes from the alert's retry callback.
        co_await showSubscriptionErrorPopup(error);
        co_return;
    }
    m_subscriptionTimer.cancel();
    logI(QStringLiteral("Восстановление _onSubscriptionTimerFire: повтор через [5] минут elapsedМинут[") +
         QString::number(elapsedMinutes) + QStringLiteral("] лимитМинут[60]"));
    scheduleCheck(kRetryDelay);
}

QCoro::Task<void> ServiceTerminals::showSubscriptionErrorPopup(std::exception_ptr error) {
    auto self = shared_from_this(); // a pending call keeps its service alive
    // An alert that is still open is not stacked with a second one.
    if (m_isSubscriptionPopupShown) co_return;
    auto alerts = service<AlertPresenter>();
    if (!alerts->canShow()) {
        logE(QStringLiteral("Не удалось показать popup: отсутствует контекст"));
        // The error window stays open, so if the next check fails too, the alert is tried again
        // straight away.
        scheduleCheck(kRetryDelay);
        co_return;
    }
    // Set before suspending, so a failure arriving while the alert is awaited sees it. Both ways
    // out below clear it; left set, it would block later alerts.
    m_isSubscriptionPopupShown = true;
    try {
        // Made before the co_await: GCC 12 destroys a capturing lambda made inside one twice.
        auto shown = alerts->errorRetry(errorText(error), [weak = weak_from_this()] {
            // The weak pointer keeps an open alert from prolonging the service's life; a retry
            // after the service is gone does nothing.
            if (auto alive = weak.lock()) startDetached(alive->onSubscriptionTimerFire());
        });
        co_await std::move(shown);
    } catch (...) {
        m_isSubscriptionPopupShown = false;
        throw;
    }
    m_isSubscriptionPopupShown = false;
}

// Calls the run directly, without the debounce of requestFullReconnect. If a run is already in
// progress, this only queues a repeat and returns.
QCoro::Task<void> ServiceTerminals::reconnectAll() {
    auto self = shared_from_this(); // a pending call keeps its service alive
    co_await service<FullReconnect>()->runFullReconnect(QStringLiteral("таймер"));
}

void ServiceTerminals::updateConfig(const TerminalConfigData& data) {
    logI(QStringLiteral("data [") + QString::fromStdString(CredentialMask::json(data.toJson()).dump()) +
         QLatin1Char(']'));
    // Without a stored response there is nothing to update, and the data is only logged. No timer
    // restart is needed, since thresholdMinutes reads the stored config at each check.
    if (m_connectData) m_connectData = m_connectData->copyWith(m_connectData->config.copyWith(data));
}

// The PIN from the stored config wins; the built-in default applies before registration or when
// the config has none.
QString ServiceTerminals::getSettingsPin() const {
    if (m_connectData && m_connectData->config.data && m_connectData->config.data->settings_pin)
        return *m_connectData->config.data->settings_pin;
    return service<Config>()->defaultSettingsPin();
}

// Forgets the registration but keeps m_terminalId, so the display registers under the same id next
// time. Pending reconnects are cancelled too, as one firing later would register the display
// again.
void ServiceTerminals::clear() {
    setData(std::nullopt);
    m_subscriptionTimer.cancel();
    service<FullReconnect>()->cancelPending();
    m_subscriptionErrorSince.reset();
}

// Stops the timers like clear, but leaves the connect data in place.
void ServiceTerminals::onDispose() {
    m_subscriptionTimer.cancel();
    service<FullReconnect>()->cancelPending();
    m_subscriptionErrorSince.reset();
    m_isSubscriptionPopupShown = false;
}

} // namespace gs
