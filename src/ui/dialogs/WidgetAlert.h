#pragma once

#include "support/time/Scheduler.h"
#include "ui/kit/ViewState.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace gs {

class EventBusSubscriber;

// The one message dialog: a title, an optional message and "error" label, a main button, an optional
// secondary button, and an optional press of the main button after a countdown. QML draws it from
// this state (WidgetAlert.qml). Uses the registry's Scheduler, ToolsEventBus, ToolsNavigator and
// ServiceAppContext.
class WidgetAlert : public gs::ViewState, public std::enable_shared_from_this<WidgetAlert> {
    Q_OBJECT
    QML_NAMED_ELEMENT(WidgetAlertState)
    QML_UNCREATABLE("made by C++")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool hasMessage READ hasMessage NOTIFY changed)
    Q_PROPERTY(bool isError READ isError NOTIFY changed)
    Q_PROPERTY(QString errorLabel READ errorLabel NOTIFY changed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    Q_PROPERTY(QString secondaryButtonText READ secondaryButtonText NOTIFY changed)
    Q_PROPERTY(bool hasSecondaryButton READ hasSecondaryButton NOTIFY changed)
    Q_PROPERTY(bool countdownRunning READ countdownRunning NOTIFY changed)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY changed)

public:
    struct Options {
        std::optional<QString> message;
        QString debugMessage;
        std::optional<QString> buttonText;
        std::function<void()> onButtonTap;
        QVariant onButtonTapResult;
        bool isError = false;
        std::optional<QString> secondaryButtonText;
        std::optional<std::chrono::seconds> autoTapButtonAfter;
    };

    static constexpr std::chrono::seconds kRetryCountdown{10};
    // The result of a dialog's accepting button; true alone comes from the background or close button.
    static inline const QString kConfirmed = QStringLiteral("true");
    static bool isConfirmed(const QVariant& result) {
        return result.typeId() == QMetaType::QString && result.toString() == kConfirmed;
    }

    // Logs every alert made, whatever its kind.
    static std::shared_ptr<WidgetAlert> create(QString title, Options options);
    // The fixed "something went wrong" alert whose retry presses itself after 10 seconds; the message
    // goes to the log only.
    static std::shared_ptr<WidgetAlert> errorRetry(const QString& message, std::function<void()> onRetry);

    // Opens the alert on the navigator (as "alert" unless named) and completes with the result it closed with.
    QCoro::Task<QVariant> show(bool isCancelable = true, QString routeName = QStringLiteral("alert"));

    QString title() const;
    QString message() const { return m_options.message.value_or(QString()); }
    bool hasMessage() const { return m_options.message.has_value(); }
    bool isError() const { return m_options.isError; }
    QString errorLabel() const;
    QString buttonText() const;
    QString secondaryButtonText() const { return m_options.secondaryButtonText.value_or(QString()); }
    bool hasSecondaryButton() const { return m_options.secondaryButtonText.has_value(); }
    bool countdownRunning() const { return m_remaining.has_value(); }
    QString countdownText() const;

    Q_INVOKABLE void pressMain();
    Q_INVOKABLE void pressSecondary();

Q_SIGNALS:

private:
    WidgetAlert(QString title, Options options);

    void startAutoTapTimer();
    void onCountdownTick();
    // A context handed over shows the display operational.
    void dismissIfOperational(const AppContext* context);
    void stopCountdown();
    void close(const QVariant& result);

    QString m_title;
    Options m_options;
    std::optional<int> m_routeId;
    std::optional<int> m_remaining;
    TimerHandle m_countdown;
    std::shared_ptr<EventBusSubscriber> m_contextSubscription;
};

} // namespace gs
