/*
 * Shows the current pairing in an alert and, from its button, runs the unpairing. show() fills the
 * message from the payload and starts onButtonTap() as a separate coroutine, which asks for
 * confirmation, clears the three services holding the pairing and opens the connect route. The
 * navigator has to be attached both before the question and after the answer.
 */
#include "ui/technician/DialogStatus.h"

#include "app/services/ServiceAppContext.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceTerminals.h"
#include "branding/translate/AppTranslates.h"
#include "support/async/Async.h"
#include "support/di/ServiceRegistry.h"
#include "support/ui/ToolsNavigator.h"
#include "ui/dialogs/WidgetAlert.h"

namespace gs {

namespace {
QString restaurantName() {
    const auto& payload = service<ServicePayloads>()->payload();
    // Without a payload the name is empty, so the messages can still be built.
    return payload ? payload->payload.terminal_info.restaurant.name : QString();
}
} // namespace

QCoro::Task<QVariant> DialogStatus::show() {
    const auto& payload = service<ServicePayloads>()->payload();
    const QString terminal = payload ? payload->payload.terminal_info.terminal.id : QString();
    WidgetAlert::Options options;
    options.message =
        AppTranslates::withValues(AppTranslates::connectSuccessMessage, {terminal, restaurantName()}).trimmed();
    options.buttonText = AppTranslates::toString(AppTranslates::connectSuccessAction);
    // The callback is a plain function and cannot await, so the coroutine is started detached and
    // show() does not wait for it.
    options.onButtonTap = [] { startDetached(onButtonTap()); };
    co_return co_await WidgetAlert::create(AppTranslates::toString(AppTranslates::connectSuccessTitle), options)
        ->show(true, QStringLiteral("status"));
}

QCoro::Task<void> DialogStatus::onButtonTap() {
    auto navigator = service<ToolsNavigator>();
    if (!navigator->isAttached()) co_return;
    WidgetAlert::Options options;
    options.message = AppTranslates::withValues(AppTranslates::disconnectMessage, {restaurantName()}).trimmed();
    options.buttonText = AppTranslates::toString(AppTranslates::disconnectAccept);
    options.onButtonTapResult = WidgetAlert::kConfirmed;
    options.secondaryButtonText = AppTranslates::toString(AppTranslates::buttonCancel);
    const QVariant answer =
        co_await WidgetAlert::create(AppTranslates::toString(AppTranslates::disconnectTitle), options)->show();
    // The navigator is checked again because it may have been detached while the question was
    // open. Any answer but the confirming one leaves the pairing untouched.
    if (!navigator->isAttached() || !WidgetAlert::isConfirmed(answer)) co_return;

    // The listener, the token and the terminal id stay: only the pairing goes.
    service<ServicePayloads>()->clear();
    service<ServiceTerminals>()->clear();
    service<ServiceAppContext>()->clear();
    // The stack is emptied before the connect route is opened; the other way round, the new route
    // would be caught by the clearing.
    navigator->clearBackStack();
    const QVariantMap notCancelable{{QStringLiteral("isCancelable"), false}};
    co_await navigator->openRoute(QStringLiteral("connect"), notCancelable);
}

} // namespace gs
