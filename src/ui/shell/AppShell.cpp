/*
 * Gives QML one process-wide object whose getters look the shared services up on each call. The
 * shell and the services are marked as owned by C++, so the QML engine does not delete them.
 */
#include "ui/shell/AppShell.h"

#include "support/di/ServiceRegistry.h"
#include "support/ui/ToolsFlushbar.h"
#include "support/ui/ToolsNavigator.h"
#include "support/ui/ToolsProgressIndicator.h"

namespace gs {

AppShell& AppShell::instance() {
    static AppShell* shell = new AppShell(); // lives as long as the process, like every service
    return *shell;
}

AppShell* AppShell::create(QQmlEngine*, QJSEngine*) {
    AppShell* shell = &instance();
    QJSEngine::setObjectOwnership(shell, QJSEngine::CppOwnership);
    return shell;
}

namespace {
template <typename T> T* owned() {
    // Only a raw pointer is kept, so the registry has to hold the service for as long as QML uses
    // it.
    T* object = service<T>().get();
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}
} // namespace

ToolsNavigator* AppShell::navigator() const { return owned<ToolsNavigator>(); }
ToolsProgressIndicator* AppShell::progress() const { return owned<ToolsProgressIndicator>(); }
ToolsFlushbar* AppShell::flushbar() const { return owned<ToolsFlushbar>(); }

} // namespace gs
