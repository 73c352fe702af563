#include "ui/kit/PendingAction.h"

#include "support/async/UnhandledErrors.h"

namespace gs {

PendingAction* PendingAction::start(QCoro::Task<void> task) {
    auto* action = new PendingAction();
    // Owned by its own run: the garbage collector must not take it while the task is pending.
    QJSEngine::setObjectOwnership(action, QJSEngine::CppOwnership);
    action->run(std::move(task));
    return action;
}

QCoro::Task<void> PendingAction::run(QCoro::Task<void> task) {
    bool failed = false;
    try {
        co_await std::move(task);
    } catch (...) {
        failed = true;
        UnhandledErrors::report(std::current_exception());
    }
    m_finished = true;
    Q_EMIT finished(failed);
    deleteLater();
}

} // namespace gs
