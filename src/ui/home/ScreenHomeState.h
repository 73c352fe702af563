#pragma once

#include "support/time/Scheduler.h"
#include "ui/kit/ViewState.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace gs {

// The home screen's state. Its start: once its first frame is drawn, honour the stored file-logging
// switch and link the paired display to its terminal (token, registration, subscription); a failure
// opens an alert that retries. Then it chooses the view from the current context and rebuilds on every
// context, design and display-scale change; a double tap shows the settings controls for 5 seconds.
// Uses ServiceAppContext, ServiceDisplayScale, ToolsEventBus and Scheduler.
class ScreenHomeState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool idle READ idle NOTIFY changed)
    Q_PROPERTY(bool paymentVisible READ paymentVisible NOTIFY changed)
    Q_PROPERTY(bool clientVisible READ clientVisible NOTIFY changed)
    Q_PROPERTY(double leftShare READ leftShare NOTIFY changed)
    Q_PROPERTY(QColor panelColor READ panelColor NOTIFY changed)
    Q_PROPERTY(bool settingsVisible READ settingsVisible NOTIFY settingsVisibleChanged)

public:
    explicit ScreenHomeState(QObject* parent = nullptr);

    Q_INVOKABLE void onFirstFrame();
    QCoro::Task<void> checkConfig();

    // Chooses the view again from the current context, design and window.
    Q_INVOKABLE void rebuild();
    Q_INVOKABLE void onDoubleTap();
    // What the debug overlay's inspector shows: the terminal id, its configuration (credentials masked),
    // the current context and the pairing given on the command line.
    Q_INVOKABLE QVariant debugPayload() const;

    bool idle() const { return m_idle; }
    bool paymentVisible() const { return m_paymentVisible; }
    bool clientVisible() const { return m_clientVisible; }
    double leftShare() const { return m_leftShare; }
    QColor panelColor() const;
    bool settingsVisible() const { return m_settingsVisible; }

Q_SIGNALS:
    void settingsVisibleChanged();

private:
    void refresh(const AppContext& context) override;
    QCoro::Task<void> fail(QString logText, std::exception_ptr error);
    void setSettingsVisible(bool visible);

    bool m_idle = false;
    bool m_paymentVisible = false;
    bool m_clientVisible = false;
    double m_leftShare = 0.5;
    bool m_settingsVisible = false;
    TimerHandle m_settingsHideTimer;
    TimerHandle m_memoryRelease;
    static constexpr Milliseconds kReleaseMemoryDelay{1000};
};

} // namespace gs
