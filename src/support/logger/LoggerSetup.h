#pragma once

#include "support/logger/LimitedFileOutput.h"
#include "support/logger/Logger.h"

#include <QCoroTask>

namespace gs {

// Builds and registers the shared Logger: console buffer, the file while on, then the additional outputs.
QCoro::Task<void> registerLogger(bool saveToFile, std::optional<FileLimits> limits = std::nullopt,
                                 Logger::Outputs additionalListLogOutput = {});

// Rebuilds the logger with or without the file, keeping the recent lines and the additional outputs.
QCoro::Task<void> updateLogger(bool saveToFile);

} // namespace gs
