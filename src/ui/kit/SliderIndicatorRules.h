#pragma once

#include "branding/models/TextStyle.h"

#include <QColor>
#include <QString>

namespace gs::kit {

// The page indicator of the slideshow and of the promotion carousel: nothing for one page, circles for a
// few, a "3 / 7" pill from `circleLimit` pages on.
struct SliderIndicatorLook {
    bool visible = false;
    bool usesText = false;
    QColor container; // behind the circles; the pill has its own fill
    double containerRadius = 0;
    QColor current;
    QColor other;       // fill of the other circles
    QColor otherBorder; // transparent: none
    double otherBorderWidth = 0;
    double otherSize = 10;
    QColor pillFill;
    QColor text;
    TextStyle textStyle; // scaled by the font factor
    bool operator==(const SliderIndicatorLook&) const = default;
};
SliderIndicatorLook sliderIndicatorLook(int count, int circleLimit);
QString sliderIndicatorText(int count, int current);

// The item an endless pager shows at `position` (in pages) among `count`: the nearest page, an exact
// half going down, taken modulo `count`; 0 without items.
int sliderIndex(double position, int count);

} // namespace gs::kit
