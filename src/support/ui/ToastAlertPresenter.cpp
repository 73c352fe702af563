#include "support/ui/ToastAlertPresenter.h"

#include "support/di/ServiceRegistry.h"
#include "support/ui/ToolsFlushbar.h"

namespace gs {

void ToastAlertPresenter::showAlert(const QString& message, bool isError, const QString& debugMessage) {
    Q_UNUSED(debugMessage); // a toast has no room for it
    auto flushbar = service<ToolsFlushbar>();
    if (isError) flushbar->showError(message);
    else flushbar->showMessage(message);
}

} // namespace gs
