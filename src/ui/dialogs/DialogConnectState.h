#pragma once

#include "app/models/PayloadModels.h"

#include "ui/kit/ViewState.h"
#include <QCoroTask>

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <optional>

namespace gs {

// The connect dialog's state: the code typed, the "wrong code" mark, and the flow from the code to
// the payloads service, the confirmation, the pairing and the registration. Uses ServiceAuth,
// PayloadsRestClient, ServicePayloads, ServiceTerminals, ServiceRabbit, ToolsNavigator and ErrorTracker.
class DialogConnectState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by DialogConnectState::show")
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(bool codeError READ codeError NOTIFY changed)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    // Opens the dialog ("connect") and completes when it has closed.
    static QCoro::Task<QVariant> show(bool isCancelable);

    QString code() const { return m_code; }
    // Every change clears the wrong-code mark.
    void setCode(const QString& code);
    bool codeError() const { return m_codeError; }
    bool buttonEnabled() const { return !m_code.isEmpty(); }
    QString title() const;
    QString message() const;
    QString hint() const;
    QString buttonText() const;
    QString errorText() const;

    // The button: resolves the code as typed; returns the running flow for the button's flag.
    Q_INVOKABLE QObject* accept();
    QCoro::Task<void> handleCode(QString code);

Q_SIGNALS:

private:
    DialogConnectState();

    bool isOpen() const;
    QCoro::Task<void> onResponsePayload(RootPayload payload);
    // Registers the new pairing; false when it failed and the technician has been told, or the dialog
    // has gone.
    QCoro::Task<bool> registerPairing();

    QString m_code;
    bool m_codeError = false;
    std::optional<int> m_routeId;
};

} // namespace gs
