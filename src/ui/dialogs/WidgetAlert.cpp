/*
 * Shows an alert as a dialog route and gives back the result it was closed with. Buttons, the
 * countdown and a context change all end in close(), which completes the result show() waits for;
 * show() then does the cleaning up. An alert with an automatic press counts down in seconds and
 * presses its own main button at the end. The route id tells whether the alert is on screen, and
 * the late callbacks check it first.
 */
#include "ui/dialogs/WidgetAlert.h"

#include "app/services/ServiceAppContext.h"
#include "branding/services/DesignHelpers.h"
#include "branding/translate/AppTranslates.h"
#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"
#include "support/logger/Log.h"
#include "support/ui/ToolsNavigator.h"
#include "ui/dialogs/WidgetGeneralDialog.h"
#include "ui/kit/AssetUrl.h"
#include "ui/kit/KitRules.h"

namespace gs {

std::shared_ptr<WidgetAlert> WidgetAlert::create(QString title, Options options) {
    // QML may still hold the object while its item goes away, so it is deleted from the event loop.
    return std::shared_ptr<WidgetAlert>(new WidgetAlert(std::move(title), std::move(options)),
                                        [](WidgetAlert* alert) { alert->deleteLater(); });
}

WidgetAlert::WidgetAlert(QString title, Options options)
    : ViewState(nullptr, Design | Scale), m_title(std::move(title)), m_options(std::move(options)) {
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    logE(QStringLiteral("WidgetAlert: Создано окно ошибки. title[") +
         (m_title.isEmpty() ? QStringLiteral("null") : m_title) + QStringLiteral("] message[") +
         m_options.message.value_or(QStringLiteral("null")) + QStringLiteral("] debugMessage[") +
         m_options.debugMessage + QStringLiteral("]"));
}

// The given message goes to the debug text, while the user sees the general error title.
std::shared_ptr<WidgetAlert> WidgetAlert::errorRetry(const QString& message, std::function<void()> onRetry) {
    Options options;
    options.debugMessage = message;
    options.buttonText = AppTranslates::toString(AppTranslates::alertRepeat);
    options.isError = true;
    options.onButtonTap = std::move(onRetry);
    options.autoTapButtonAfter = kRetryCountdown;
    return create(AppTranslates::toString(AppTranslates::errorUnknown), std::move(options));
}

QCoro::Task<QVariant> WidgetAlert::show(bool isCancelable, QString routeName) {
    auto self = shared_from_this(); // alive while shown
    QVariantMap properties{{QStringLiteral("alert"), QVariant::fromValue<QObject*>(this)}};
    const auto opened =
        WidgetGeneralDialog::open(moduleFileUrl(QStringLiteral("Dialogs"), QStringLiteral("WidgetAlert.qml")),
                                  properties, routeName, isCancelable);
    // Set before the timer starts, since the tick and the context event do nothing without a route
    // id.
    m_routeId = opened.id;
    startAutoTapTimer();
    const QVariant result = co_await opened.result;
    m_routeId.reset();
    stopCountdown();
    if (m_contextSubscription) m_contextSubscription->unsubscribe();
    co_return result;
}

QString WidgetAlert::title() const { return toUpperCaseIfDefault(m_title); }
QString WidgetAlert::errorLabel() const { return AppTranslates::toString(AppTranslates::alertError); }
QString WidgetAlert::buttonText() const {
    return m_options.buttonText.value_or(AppTranslates::toString(AppTranslates::alertAccept));
}
QString WidgetAlert::countdownText() const { return kit::countdownText(m_remaining.value_or(0)); }

// The countdown stops first, so it cannot press the button a second time. The action runs after
// close(), so whatever it opens comes after this alert's closing.
void WidgetAlert::pressMain() {
    auto self = shared_from_this(); // closing ends show(), which lets go of the alert
    stopCountdown();
    auto action = m_options.onButtonTap;
    close(m_options.onButtonTapResult);
    if (action) action();
}

void WidgetAlert::pressSecondary() { close({}); }

void WidgetAlert::startAutoTapTimer() {
    if (!m_options.autoTapButtonAfter) return;
    m_remaining = static_cast<int>(m_options.autoTapButtonAfter->count());
    // The callbacks hold weak pointers, so the timer and the subscription, both kept by the alert,
    // do not keep it alive in turn.
    std::weak_ptr<WidgetAlert> weak = weak_from_this();
    m_contextSubscription = service<ToolsEventBus>()->subscribe<EventAppContextChanged>([weak](const auto& event) {
        if (auto alert = weak.lock()) alert->dismissIfOperational(event.context.get());
    });
    m_countdown = service<Scheduler>()->periodic(std::chrono::seconds(1), [weak] {
        if (auto alert = weak.lock()) alert->onCountdownTick();
    });
    Q_EMIT changed();
}

// With 3 seconds left, two ticks show 2 and 1 and the third presses the button, so the press comes
// after the full 3 seconds.
void WidgetAlert::onCountdownTick() {
    if (!m_routeId || !m_remaining) {
        m_countdown.cancel();
        return;
    }
    if (*m_remaining <= 1) {
        m_countdown.cancel();
        pressMain();
        return;
    }
    --*m_remaining;
    Q_EMIT changed();
}

// Closes on any context that is not null, with an empty result and without running the button's
// action.
void WidgetAlert::dismissIfOperational(const AppContext* context) {
    if (!m_routeId || !context) return;
    auto self = shared_from_this();
    stopCountdown();
    close({});
}

// May be called repeatedly: pressMain() and then show() both do so, and the second call finds no
// remaining time and sends no signal.
void WidgetAlert::stopCountdown() {
    m_countdown.cancel();
    if (!m_remaining) return;
    m_remaining.reset();
    Q_EMIT changed();
}

void WidgetAlert::close(const QVariant& result) {
    if (m_routeId) service<ToolsNavigator>()->close(*m_routeId, result);
}

} // namespace gs
