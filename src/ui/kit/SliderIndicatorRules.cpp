/*
 * Works out the page indicator's look, its pill text and the page an endless pager shows. Nothing
 * is kept between calls: colours, styles and dark mode are read each time, so a caller has to ask
 * again after a design change.
 */
#include "ui/kit/SliderIndicatorRules.h"

#include "branding/services/DesignHelpers.h"
#include "ui/kit/TextStyleAxis.h"

#include <cmath>

namespace gs::kit {

namespace {
using B = const DesignConfigBasic&;
using C = const DesignConfigClassic&;
using M = const DesignConfigModern&;

TextStyle pillStyle(bool dark) {
    const DesignStyleRoles& s = designStyles();
    TextStyle modern = s.line;
    modern.height = 1.0;
    modern = kit::withAxis(modern, QStringLiteral("wght"), 700);
    return guestTextStyle(byDesignType(dark ? s.line : s.caption, s.caption, modern));
}
} // namespace

SliderIndicatorLook sliderIndicatorLook(int count, int circleLimit) {
    SliderIndicatorLook look;
    // The look stays at its defaults here, text style included, so only `visible` means anything.
    if (count <= 1) return look;
    look.visible = true;
    look.usesText = count >= circleLimit;
    const bool dark = isDark();
    const DesignColorRoles& c = designColors();
    look.container = c.inverse;
    look.current = c.indicator;
    look.text = c.onInverse;
    configSwitch(
        [&](B) {
            look.containerRadius = 12;
            look.other = Qt::transparent;
            look.otherBorder = dark ? c.onInverse : c.indicator;
            look.otherBorderWidth = 1.5;
        },
        [&](C) {
            look.other = c.divider;
            // 102 of 255 is 40 % opacity.
            look.other.setAlpha(102);
            look.otherBorder = Qt::transparent;
        },
        [&](M) {
            look.other = Qt::transparent;
            look.otherBorder = dark ? c.onInverse : c.divider;
            look.otherBorderWidth = 2;
            look.otherSize = 6;
        });
    look.pillFill = look.container;
    look.textStyle = pillStyle(dark);
    return look;
}

QString sliderIndicatorText(int count, int current) {
    return QString::number(current + 1) + QStringLiteral(" / ") + QString::number(count);
}

int sliderIndex(double position, int count) {
    if (count <= 0 || !std::isfinite(position)) return 0;
    // Taking off a half before rounding up sends exact halves down: 2.5 gives 2, 2.6 gives 3.
    const auto nearest = static_cast<long long>(std::ceil(position - 0.5));
    // The remainder of a negative number is negative in C++, hence the added count: page -1 of 5
    // gives -1, then 4, the last item.
    return static_cast<int>(((nearest % count) + count) % count);
}

} // namespace gs::kit
