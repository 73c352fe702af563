#pragma once

#include "ui/kit/ViewState.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

namespace gs {

// The floating debug icon over a screen: a tap shows the screen's payload in the inspector, a long
// press opens the debug screen, a drag puts it away for the life of this overlay. Both screens are screen
// requests. Uses ServiceLumoraDebug, ScreenRequests and Scheduler.
class DebugOverlayState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool iconShown READ iconShown NOTIFY changed)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY changed)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY changed)

public:
    explicit DebugOverlayState(QObject* parent = nullptr);

    bool iconShown() const { return m_isEnabled && !m_isHidden; }
    QColor backgroundColor() const;
    QColor iconColor() const;

    // Shows what the source's `debugPayload()` returns, when that is a DebugPayload.
    Q_INVOKABLE void onIconTap(QObject* payloadSource);
    Q_INVOKABLE void onIconLongTap();
    Q_INVOKABLE void onDrag();

private:
    void refresh(const AppContext&) override;

    bool m_isEnabled = false;
    bool m_isHidden = false;
};

} // namespace gs
