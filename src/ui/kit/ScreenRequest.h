#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <map>

namespace gs {

// A screen of a higher group that a lower group asks for without knowing which group shows it.
enum class ScreenRequest {
    SettingsPin, // the PIN before the settings; completes with the PIN dialog's answer
    Status,      // the display's pairing, with the way to unpair
    DebugScreen, // the technician's debug tools
    DebugData,   // one screen's debug payload, handed over as "payload"
};

// Which route answers each request; the shell, which knows every group, sets it up. Uses ToolsNavigator.
class ScreenRequests {
public:
    explicit ScreenRequests(std::map<ScreenRequest, QString> routes) : m_routes(std::move(routes)) {}

    // Completes with the route's result; a request no route answers fails.
    QCoro::Task<QVariant> open(ScreenRequest request, QVariantMap arguments = {}) const;

private:
    std::map<ScreenRequest, QString> m_routes;
};

// The current registry's ScreenRequests opening `request`.
QCoro::Task<QVariant> openScreen(ScreenRequest request, QVariantMap arguments = {});

} // namespace gs
