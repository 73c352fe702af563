#pragma once

#include "support/ui/AlertPresenter.h"

namespace gs {

// The alert entry once a window exists: every alert opens a WidgetAlert on the navigator.
class WidgetAlertPresenter final : public AlertPresenter {
public:
    // Replaces the toast presenter once the window is up; from then on alerts open as dialogs.
    static void install();

    // The request pipeline's alert: the text as the message of a cancelable error alert.
    void showAlert(const QString& message, bool isError, const QString& debugMessage) override;
    bool canShow() const override;
    // Not cancelable; completes once the alert has closed, after its retry action ran.
    QCoro::Task<void> errorRetry(QString message, std::function<void()> retry) override;
};

} // namespace gs
