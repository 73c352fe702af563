#pragma once

#include "ui/kit/ViewState.h"

#include <QColor>
#include <QQmlEngine>
#include <QUrl>

namespace gs {

// The client's round picture and the placeholder that stands in while it is missing or broken.
// Uses ServiceAppContext and ServiceLumoraBuildConfig.
class WidgetProfileImageState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    // Empty when the client has no picture.
    Q_PROPERTY(QUrl imageSource READ imageSource NOTIFY changed)
    Q_PROPERTY(QUrl placeholderSource READ placeholderSource NOTIFY changed)
    Q_PROPERTY(QColor placeholderBackground READ placeholderBackground NOTIFY changed)

public:
    using ViewState::ViewState;

    QUrl imageSource() const;
    QUrl placeholderSource() const;
    QColor placeholderBackground() const;
};

} // namespace gs
