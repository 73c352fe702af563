#pragma once

#include "ui/kit/ViewState.h"

#include <QQmlEngine>
#include <QUrl>

namespace gs {

// The promotion card's stand-in picture: the design's own, else the design type's packaged one.
class WidgetPromoStubState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source NOTIFY changed)

public:
    explicit WidgetPromoStubState(QObject* parent = nullptr) : ViewState(parent, Design) {}

    QUrl source() const;
};

} // namespace gs
