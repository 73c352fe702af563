/*
 * Stands in for the alert windows: alerts go into a list, and a retry alert stays open until the
 * test presses its button. errorRetry() stores the action and waits on a promise that pressRetry()
 * resolves.
 */
#pragma once

#include "support/async/Async.h"
#include "support/ui/AlertPresenter.h"

#include <QStringList>

#include <vector>

namespace gs::test {

// Keeps every alert the program shows, in order.
class RecordingAlertPresenter final : public AlertPresenter {
public:
    struct Alert {
        QString message;
        bool isError;
        QString debugMessage;
    };

    void showAlert(const QString& message, bool isError, const QString& debugMessage) override {
        alerts.push_back({message, isError, debugMessage});
    }
    bool canShow() const override { return hasWindow; }
    // Keeps the retry action; the test presses the button with pressRetry().
    QCoro::Task<void> errorRetry(QString message, std::function<void()> retry) override {
        alerts.push_back({message, true, {}});
        retryAction = std::move(retry);
        // A resolved promise stays resolved, so each retry alert needs a new one to wait on.
        closed = Promise<Unit>();
        co_await closed;
    }
    void pressRetry() {
        // Takes the action out before running it. An action that fails again may call
        // errorRetry(), and the action and promise stored then must not be overwritten. A second
        // press finds nothing to run.
        auto action = std::exchange(retryAction, nullptr);
        closed.resolve(Unit{});
        if (action) action();
    }
    QStringList messages() const {
        QStringList list;
        for (const Alert& alert : alerts) list << alert.message;
        return list;
    }

    std::vector<Alert> alerts;
    bool hasWindow = true;
    std::function<void()> retryAction;
    Promise<Unit> closed;
};

} // namespace gs::test
