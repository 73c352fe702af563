#pragma once

#include <QtGlobal>

#include <optional>

namespace gs {

// The bytes of the process's memory that are in RAM now; none where the system does not say.
std::optional<qint64> residentMemoryBytes();

} // namespace gs
