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

QCoro::Task<QVariant> WidgetGeneralDialog::show(QUrl content, QVariantMap properties, QString routeName,
                                                bool isCancelable) {
    const auto opened = open(content, std::move(properties), routeName, isCancelable);
    co_return co_await opened.result;
}

} // namespace gs
