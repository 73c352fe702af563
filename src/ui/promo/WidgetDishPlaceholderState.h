#pragma once

#include "ui/kit/ViewState.h"

#include <QQmlEngine>
#include <QUrl>

namespace gs {

// The dish card's stand-in for a missing photo: the design's own picture covering the photo's area, else
// the packaged dish outline at the card's width.
class WidgetDishPlaceholderState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source NOTIFY changed)
    Q_PROPERTY(bool covers READ covers NOTIFY changed)

public:
    explicit WidgetDishPlaceholderState(QObject* parent = nullptr) : ViewState(parent, Design) {}

    QUrl source() const;
    bool covers() const;
};

} // namespace gs
