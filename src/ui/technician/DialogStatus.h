#pragma once

#include <QCoroTask>
#include <QVariant>

namespace gs {

// The pairing's status: the paired terminal and restaurant, with the way to unpair. An alert built
// from the current pairing. Uses ServicePayloads, ServiceTerminals, ServiceAppContext, ToolsNavigator.
class DialogStatus {
public:
    // Opens the dialog ("status"); completes when it has closed.
    static QCoro::Task<QVariant> show();
    // Asks first; confirmed, forgets the pairing and leaves the home screen under the connect dialog,
    // which cannot be closed until the display is paired again.
    static QCoro::Task<void> onButtonTap();
};

} // namespace gs
