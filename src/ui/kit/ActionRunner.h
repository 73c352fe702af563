#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

namespace gs {

class PendingAction;

// A button's running flag: a tap runs the action unless the button is disabled or the previous
// tap's action has not finished yet.
class ActionRunner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEnabled MEMBER m_isEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    using QObject::QObject;

    bool running() const { return m_running; }
    // `action` may return a PendingAction; the flag stays set until it has finished.
    Q_INVOKABLE void run(const QJSValue& action);

Q_SIGNALS:
    void isEnabledChanged();
    void runningChanged();

private:
    void setRunning(bool running);

    bool m_isEnabled = true;
    bool m_running = false;
};

} // namespace gs
