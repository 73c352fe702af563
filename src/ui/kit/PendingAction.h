#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

namespace gs {

// A view model's asynchronous action handed to QML: it says when the task has finished. A failure
// goes to the process-wide handler of unhandled errors, as any tap handler's failure does.
class PendingAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("returned by view models")

public:
    // Starts the task; the returned object deletes itself once the task has finished.
    static PendingAction* start(QCoro::Task<void> task);

    bool isFinished() const { return m_finished; }

Q_SIGNALS:
    void finished(bool failed);

private:
    PendingAction() = default;
    QCoro::Task<void> run(QCoro::Task<void> task);

    bool m_finished = false;
};

} // namespace gs
