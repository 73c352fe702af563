#pragma once

#include <QCoroTask>

namespace gs {

// Registers the application's services (after the support library's) in start-up order.
QCoro::Task<void> setupDI();

} // namespace gs
