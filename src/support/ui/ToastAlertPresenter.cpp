#include "support/ui/ToastAlertPresenter.h"

#include "support/di/ServiceRegistry.h"
#include "support/time/Scheduler.h"
#include "support/ui/ToolsFlushbar.h"
#include "support/ui/ToolsNavigator.h"

namespace gs {

void ToastAlertPresenter::showAlert(const QString& message, bool isError, const QString& debugMessage) {
    Q_UNUSED(debugMessage); // a toast has no room for it
    auto flushbar = service<ToolsFlushbar>();
    if (isError)
        flushbar->showError(message);
    else
        flushbar->showMessage(message);
}

bool ToastAlertPresenter::canShow() const { return service<ToolsNavigator>()->isAttached(); }

QCoro::Task<void> ToastAlertPresenter::errorRetry(QString message, std::function<void()> retry) {
    service<ToolsFlushbar>()->showError(message);
    co_await service<Scheduler>()->sleep(kRetryCountdown);
    service<ToolsFlushbar>()->close();
    // The button acts once the alert has closed, as a pressed button would.
    m_retryTimer = service<Scheduler>()->singleShot(Milliseconds(0), std::move(retry));
}

} // namespace gs
