/*
 * Ties the name "connect" to the dialog's show(), so callers need only the navigator and that
 * name.
 */
#include "ui/dialogs/DialogsRoutes.h"

#include "ui/dialogs/DialogConnectState.h"

namespace gs {

void defineDialogsRoutes(ToolsNavigator& navigator) {
    navigator.defineRoute(QStringLiteral("connect"), [](QVariantMap arguments) {
        return DialogConnectState::show(arguments.value(QStringLiteral("isCancelable"), true).toBool());
    });
}

} // namespace gs
