#pragma once

#include "branding/models/TextStyle.h"

#include <QFont>

namespace gs {

// The QFont that draws a design text style. Without variable-font axes (Qt before 6.7) "wght" picks the
// nearest registered weight of the family and "wdth" sets the stretch; with them the axes are set too.
QFont textStyleFont(const TextStyle& style);

// The registered weight of `family` nearest to `wght`; `wght` itself when the family has none registered.
int nearestFontWeight(const QString& family, double wght);

} // namespace gs
