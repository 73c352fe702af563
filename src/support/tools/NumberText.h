#pragma once

#include <QString>

namespace gs {

// The shortest text that reads back as the same double, without exponent; a whole number gets ".0".
QString shortestDoubleText(double value);

} // namespace gs
