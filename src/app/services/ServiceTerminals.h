/*
 * Declares the service that registers the display and keeps its subscription fresh, with the error
 * it throws for a rejected task. Callers run init, then sendConnect, then sendSubscribe, whose
 * success starts the timer by default; from there the private coroutines carry on by themselves
 * until clear or onDispose.
 */
#pragma once

#include "app/api/models/ConnectModels.h"
#include "app/api/models/TaskModels.h"
#include "support/time/Scheduler.h"

#include <QCoroTask>
#include <QDateTime>

#include <memory>
#include <optional>
#include <stdexcept>

namespace gs {

// A subscription task the terminal answered with a status other than done.
class FailedSubscribeError : public std::runtime_error {
public:
    // With the message busy, what() reads "FailedSubscribeError: busy"; without one it is the bare
    // name.
    explicit FailedSubscribeError(const std::optional<QString>& message)
        : std::runtime_error(message ? "FailedSubscribeError: " + message->toStdString() : "FailedSubscribeError") {}
};

// Links the paired display to the terminals service: registers it (which starts the AMQP listener)
// and keeps its update subscription alive from a timer, escalating repeated failures to an alert.
class ServiceTerminals : public std::enable_shared_from_this<ServiceTerminals> {
public:
    static constexpr qint64 kTaskExpirationSeconds = 60;
    // Used when the connect config gives no session timeout.
    static constexpr qint64 kDefaultSessionTimeoutMinutes = 240;
    // Five minutes in milliseconds. The retry log text spells out 5 and 60, so it has to change
    // together with this value and kErrorWindowMinutes.
    static constexpr Milliseconds kRetryDelay{300000};
    static constexpr qint64 kErrorWindowMinutes = 60;
    static constexpr int kDoneStatus = 3;

    void init();
    const QString& terminalId() const { return m_terminalId; }
    // Empty until a registration succeeds, and again after clear.
    const std::optional<ConnectResponse>& connectData() const { return m_connectData; }
    void setData(const std::optional<ConnectResponse>& response);

    // Throws on failure, so a returned response means that the listener start has completed as
    // well.
    QCoro::Task<ConnectResponse> sendConnect(bool isShowDefaultErrors = true, bool withProgressDialog = false);
    // None when the display is not paired.
    QCoro::Task<std::optional<TaskResponse>> sendSubscribe(bool isShowDefaultErrors = true,
                                                           bool restartTimerOnSuccess = true,
                                                           QString source = QStringLiteral("ручной"),
                                                           bool withProgressDialog = false);

    // Marks the subscription as fresh from now, which puts off the next renewal.
    void updateSubscribedAt();
    void startSubscriptionTimer();
    QCoro::Task<void> reconnectAll();
    void updateConfig(const TerminalConfigData& data);
    QString getSettingsPin() const;
    void clear();
    void onDispose();

    std::optional<QDateTime> subscribedAt() const { return m_subscribedAt; }
    bool isSubscriptionTimerActive() const { return m_subscriptionTimer.isActive(); }
    bool isSubscriptionPopupShown() const { return m_isSubscriptionPopupShown; }

    static std::optional<QString> extractTaskErrorMessage(const std::optional<Json>& result);
    static qint64 thresholdMinutes(const std::optional<ConnectResponse>& connectData);

private:
    QCoro::Task<std::vector<Attribute>> buildConnectAttributes();
    QCoro::Task<void> onSubscriptionTimerFire();
    QCoro::Task<void> checkSubscription();
    QCoro::Task<void> handleSubscriptionTimerError(std::exception_ptr error);
    QCoro::Task<void> showSubscriptionErrorPopup(std::exception_ptr error);
    void scheduleCheck(Milliseconds delay);

    // Set by init and sent with both requests.
    QString m_terminalId;
    std::optional<ConnectResponse> m_connectData;
    TimerHandle m_subscriptionTimer;
    // Time of the last successful subscription; checkSubscription compares it with the threshold.
    std::optional<QDateTime> m_subscribedAt;
    // Start of the current run of timer failures, empty while there is none. It is set once per
    // run, so retries do not push the alert further away.
    std::optional<QDateTime> m_subscriptionErrorSince;
    bool m_isSubscriptionPopupShown = false;
};

} // namespace gs
