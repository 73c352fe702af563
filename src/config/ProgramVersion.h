#pragma once

#include <QString>

namespace gs {

// The version the build was made from (the project's version in CMake).
QString programVersion();

} // namespace gs
