#pragma once

#include "support/ui/AlertPresenter.h"

namespace gs {

// Shows an alert as a notification toast with its message.
class ToastAlertPresenter final : public AlertPresenter {
public:
    void showAlert(const QString& message, bool isError, const QString& debugMessage) override;
};

} // namespace gs
