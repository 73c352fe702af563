#pragma once

#include "support/display/ServiceDisplayScale.h"
#include "support/ui/ToolsFlushbar.h"
#include "support/ui/ToolsNavigator.h"
#include "support/ui/ToolsProgressIndicator.h"

#include <QAbstractListModel>
#include <QObject>
#include <QQmlEngine>

// The core's objects that C++ hands to QML, made known to the QML tools; QML never creates them.
namespace gs {

struct ForeignToolsNavigator {
    Q_GADGET
    QML_FOREIGN(gs::ToolsNavigator)
    QML_NAMED_ELEMENT(ToolsNavigator)
    QML_UNCREATABLE("handed in by C++")
};

struct ForeignToolsProgressIndicator {
    Q_GADGET
    QML_FOREIGN(gs::ToolsProgressIndicator)
    QML_NAMED_ELEMENT(ToolsProgressIndicator)
    QML_UNCREATABLE("handed in by C++")
};

struct ForeignToolsFlushbar {
    Q_GADGET
    QML_FOREIGN(gs::ToolsFlushbar)
    QML_NAMED_ELEMENT(ToolsFlushbar)
    QML_UNCREATABLE("handed in by C++")
};

struct ForeignServiceDisplayScale {
    Q_GADGET
    QML_FOREIGN(gs::ServiceDisplayScale)
    QML_NAMED_ELEMENT(ServiceDisplayScale)
    QML_UNCREATABLE("handed in by C++")
};

// The bases of the list models QML binds to, so the tools know their members.
struct ForeignAbstractItemModel {
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};

struct ForeignAbstractListModel {
    Q_GADGET
    QML_FOREIGN(QAbstractListModel)
    QML_ANONYMOUS
};

} // namespace gs
