#pragma once

#include "ui/kit/ViewState.h"

#include <QColor>
#include <QQmlEngine>

namespace gs {

// The colours the guest's panels share: the guest's card on the home panel and the text on it.
class GuestCardState : public gs::ViewState {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor cardColor READ cardColor NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)

public:
    using ViewState::ViewState;

    QColor cardColor() const;
    QColor textColor() const;
};

} // namespace gs
