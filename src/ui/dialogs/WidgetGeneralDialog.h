#pragma once

#include "support/ui/ToolsNavigator.h"

#include <QCoroTask>
#include <QUrl>
#include <QVariantMap>

namespace gs {

// Every dialog's layer: the content on a rounded card over a dimmed backdrop, on the application
// navigator's stack (drawn by WidgetGeneralDialog.qml). Its result is what the dialog closed with:
// true for the background and the close button, nothing for the back action.
class WidgetGeneralDialog {
public:
    // The content is the QML component at `content`, created with `properties`.
    static ToolsNavigator::OpenedRoute open(const QUrl& content, QVariantMap properties, const QString& routeName,
                                            bool isCancelable = true);
};

} // namespace gs
