/*
 * Runs each timer as a parentless QTimer, linked to its handle by a shared state. The timer
 * deletes itself after a single shot, or the handle's cancel hook stops and deletes it.
 */
#include "support/time/QtScheduler.h"

#include <QPointer>
#include <QTimer>

namespace gs {

TimerHandle QtScheduler::singleShot(Milliseconds delay, std::function<void()> callback) {
    return start(delay, false, std::move(callback));
}

TimerHandle QtScheduler::periodic(Milliseconds period, std::function<void()> callback) {
    return start(period, true, std::move(callback));
}

TimerHandle QtScheduler::start(Milliseconds interval, bool repeat, std::function<void()> callback) {
    auto state = std::make_shared<TimerHandle::State>();
    QPointer<QTimer> timer = new QTimer();
    timer->setSingleShot(!repeat);
    timer->setInterval(interval);
    timer->setTimerType(Qt::PreciseTimer);
    std::weak_ptr<TimerHandle::State> weak = state;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, weak, repeat, callback = std::move(callback)] {
        auto current = weak.lock();
        if (!repeat) {
            // Cleared before the callback, so dropping the handle inside it does not run the
            // cancel hook.
            if (current) current->active = false;
            // Deferred deletion keeps this lambda and its captures alive while the callback runs.
            timer->deleteLater();
        }
        callback();
    });
    // The QPointer turns null once the timer is gone, which makes a late cancel harmless.
    state->cancelHook = [timer] {
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    };
    timer->start();
    return TimerHandle(state);
}

} // namespace gs
