#pragma once

#include "support/display/ServiceDisplayScale.h"

#include <QObject>
#include <QQmlEngine>

namespace gs {

// The display's scale for the kit's Sizes, which every group's QML sizes itself with.
class ScreenScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(gs::ServiceDisplayScale* scale READ scale CONSTANT)

public:
    static ScreenScale* create(QQmlEngine*, QJSEngine*);

    ServiceDisplayScale* scale() const;

private:
    ScreenScale() = default;
};

} // namespace gs
