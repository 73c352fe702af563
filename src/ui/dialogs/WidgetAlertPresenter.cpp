/*
 * Turns alert requests into WidgetAlert dialogs once install has made this class the registered
 * AlertPresenter. A plain alert is started and left to run, while errorRetry waits for its dialog.
 */
#include "ui/dialogs/WidgetAlertPresenter.h"

#include "support/async/Async.h"
#include "support/di/ServiceRegistry.h"
#include "support/ui/ToolsNavigator.h"
#include "ui/dialogs/WidgetAlert.h"

namespace gs {

void WidgetAlertPresenter::install() {
    auto& registry = ServiceRegistry::current();
    // The earlier registration goes first, so later lookups of AlertPresenter find this class.
    registry.unregister<AlertPresenter>();
    registry.registerSingleton<AlertPresenter>(std::make_shared<WidgetAlertPresenter>());
}

void WidgetAlertPresenter::showAlert(const QString& message, bool isError, const QString& debugMessage) {
    WidgetAlert::Options options;
    options.message = message;
    options.isError = isError;
    options.debugMessage = debugMessage;
    // Detached because the caller gets no task back to wait on.
    startDetached(WidgetAlert::create(QString(), std::move(options))->show());
}

bool WidgetAlertPresenter::canShow() const { return service<ToolsNavigator>()->isAttached(); }

QCoro::Task<void> WidgetAlertPresenter::errorRetry(QString message, std::function<void()> retry) {
    co_await WidgetAlert::errorRetry(message, std::move(retry))->show(false);
}

} // namespace gs
