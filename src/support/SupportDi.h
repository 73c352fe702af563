#pragma once

#include "support/logger/Logger.h"

#include <QCoroTask>

namespace gs {

// Registers the support library's services and sets up logging. Clock, Scheduler and AppPaths
// already registered (by tests) are kept.
QCoro::Task<void> setupSupportDI(Logger::Outputs additionalListLogOutput);

// Opens the support library's storage.
QCoro::Task<void> initAppSupport();

} // namespace gs
