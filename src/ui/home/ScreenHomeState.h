#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

namespace gs {

// The home screen's start: once its first frame is drawn, honour the stored file-logging switch and
// link the paired display to its terminal (token, registration, subscription); a failure opens an
// alert that retries.
class ScreenHomeState : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ScreenHomeState(QObject* parent = nullptr);

    Q_INVOKABLE void onFirstFrame();
    QCoro::Task<void> checkConfig();

private:
    QCoro::Task<void> fail(QString logText, std::exception_ptr error);
};

} // namespace gs
