/*
 * Looks up the route for a screen request and awaits the navigator's result for it.
 */
#include "ui/kit/ScreenRequest.h"

#include "support/di/ServiceRegistry.h"
#include "support/ui/ToolsNavigator.h"

#include <stdexcept>

namespace gs {

QCoro::Task<QVariant> ScreenRequests::open(ScreenRequest request, QVariantMap arguments) const {
    const auto route = m_routes.find(request);
    // Thrown inside the coroutine, so the failure travels in the task to whoever awaits it.
    if (route == m_routes.end())
        throw std::logic_error("No route answers the screen request " + std::to_string(static_cast<int>(request)));
    co_return co_await service<ToolsNavigator>()->openRoute(route->second, std::move(arguments));
}

QCoro::Task<QVariant> openScreen(ScreenRequest request, QVariantMap arguments) {
    // Held in the coroutine so the routes outlive the wait for the screen.
    const auto requests = service<ScreenRequests>();
    co_return co_await requests->open(request, std::move(arguments));
}

} // namespace gs
