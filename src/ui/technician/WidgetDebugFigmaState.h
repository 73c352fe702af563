#pragma once

#include "ui/kit/ViewState.h"

#include <QObject>
#include <QQmlEngine>

namespace gs {

// The design overlay's settings on the debug screen: the frame link and the switch. Uses ToolsFigma
// and ToolsEventBus.
class WidgetDebugFigmaState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)

public:
    explicit WidgetDebugFigmaState(QObject* parent = nullptr);

    QString url() const;
    // Every change loads the link's picture.
    void setUrl(const QString& url);
    bool enabled() const;
    void setEnabled(bool value);
};

} // namespace gs
