#pragma once

#include "support/input/MaskTextInputFormatter.h"
#include "support/time/Scheduler.h"
#include "ui/kit/ViewState.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace gs {

// The settings-PIN dialog's state: four digit cells fed by a hidden digits-only field, the "wrong
// code" text, and the keyboard brought back when the application resumes. It keeps no PIN of its own:
// the expected one is read when the button is pressed. Uses ServiceTerminals, ToolsNavigator, Scheduler.
class DialogSettingsPinState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by DialogSettingsPinState::show")
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(int cursor READ cursor NOTIFY changed)
    Q_PROPERTY(QStringList cells READ cells NOTIFY changed)
    Q_PROPERTY(QVariantList underlineColors READ underlineColors NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)

public:
    static constexpr int kCells = 4;

    // Opens the dialog ("settings_pin"); completes with the text "true" once the right PIN was entered.
    static QCoro::Task<QVariant> show();

    // The shown digits and the caret after the field's edit to `text` with the caret at `cursor`.
    QString code() const { return m_value.text; }
    int cursor() const { return m_value.selectionStart; }
    QStringList cells() const;
    QVariantList underlineColors() const;
    QString errorText() const { return m_errorText; }
    QString title() const;
    QString buttonText() const;

    // The hidden field's edit: formatted through the mask; every edit clears the error.
    Q_INVOKABLE void edit(const QString& text, int cursor);
    // The caret moved without an edit: the field still shows what the last edit gave it.
    Q_INVOKABLE void moveCursor(const QString& text, int cursor);
    // A tap on the cells: without an on-screen keyboard, the field's focus is taken and given back.
    Q_INVOKABLE void tapCode();
    Q_INVOKABLE void accept();

    void onLifecycleChanged(Qt::ApplicationState state);

Q_SIGNALS:
    // QML drops the field's focus and requests it again, which brings the keyboard up.
    void refocusRequested();

private:
    DialogSettingsPinState();
    void refocusAfter(Milliseconds delay);

    MaskTextInputFormatter m_formatter;
    TextEditValue m_value{QString(), 0, 0};
    QString m_errorText;
    std::optional<Qt::ApplicationState> m_lifecycle;
    std::optional<int> m_routeId;
    TimerHandle m_refocus;
};

} // namespace gs
