/*
 * Packs a QML component and its properties into a fading Route marked as a dialog, and returns the
 * OpenedRoute the navigator gives for it.
 */
#include "ui/dialogs/WidgetGeneralDialog.h"

#include "support/di/ServiceRegistry.h"

namespace gs {

ToolsNavigator::OpenedRoute WidgetGeneralDialog::open(const QUrl& content, QVariantMap properties,
                                                      const QString& routeName, bool isCancelable) {
    Route route{routeName, content, std::move(properties), RouteTransition::Fade};
    route.isDialog = true;
    route.isCancelable = isCancelable;
    return service<ToolsNavigator>()->open(std::move(route));
}

} // namespace gs
