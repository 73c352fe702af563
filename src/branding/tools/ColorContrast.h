#pragma once

#include <QColor>
#include <QList>

namespace gs {

// Least contrast ratios a guest's eyes are owed (WCAG AA): body text, large text (24 px, or 18.67 px
// bold) and the outline of a control or a highlight against what it stands on.
constexpr double kTextContrast = 4.5;
constexpr double kLargeTextContrast = 3.0;
constexpr double kOutlineContrast = 3.0;

// The WCAG contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// `wanted` when it stands out from `background` by `minimum`; otherwise the colour of `palette` closest
// to it in look (CIELAB) that does, so a mended colour still belongs to the design; the palette's most
// contrasting colour when none reaches `minimum`.
QColor readableOn(const QColor& wanted, const QColor& background, const QList<QColor>& palette, double minimum);

} // namespace gs
