#pragma once

#include "support/time/Scheduler.h"
#include "support/ui/AlertPresenter.h"

#include <chrono>

namespace gs {

// Shows an alert as a notification toast with its message.
class ToastAlertPresenter final : public AlertPresenter {
public:
    static constexpr std::chrono::seconds kRetryCountdown{10};

    void showAlert(const QString& message, bool isError, const QString& debugMessage) override;
    bool canShow() const override;
    QCoro::Task<void> errorRetry(QString message, std::function<void()> retry) override;

private:
    TimerHandle m_retryTimer;
};

} // namespace gs
