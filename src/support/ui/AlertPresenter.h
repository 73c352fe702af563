#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>

namespace gs {

// The application navigator's alert entry: services show alerts through it.
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    // debugMessage is technical detail for the debug view; it may be empty.
    virtual void showAlert(const QString& message, bool isError, const QString& debugMessage) = 0;
    // Whether a window exists to show an alert in.
    virtual bool canShow() const = 0;
    // An error alert with a retry button that presses itself after a countdown; completes when the
    // alert has closed, after its retry action ran.
    virtual QCoro::Task<void> errorRetry(QString message, std::function<void()> retry) = 0;
};

} // namespace gs
