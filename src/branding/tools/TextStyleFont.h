#pragma once

#include "branding/models/TextStyle.h"

#include <QFont>

namespace gs {

// The QFont that draws a design text style. Without variable-font axes (Qt before 6.7) "wght" picks the
// nearest registered weight of the family and "wdth" the nearest registered width; with them the axes are
// set too.
QFont textStyleFont(const TextStyle& style);
// The same at another pixel size.
QFont textStyleFont(TextStyle style, double size);

// The registered weight of `family` nearest to `wght`; `wght` itself when the family has none registered.
int nearestFontWeight(const QString& family, double wght);

// The width (QFont stretch) of the registered face of `family` nearest to `wdth`; unstretched when the family
// has no face registered. Qt squeezes the glyphs of a face that lacks the width asked for, so only a real
// condensed or expanded face may give a text its width.
int nearestFontStretch(const QString& family, double wdth);

// The nearest weights and widths are remembered per family; registering fonts calls this to forget them.
void forgetFontLookups();

} // namespace gs
