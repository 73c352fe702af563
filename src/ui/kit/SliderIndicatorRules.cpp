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
    return guestTextSwitch([&](B r) { return dark ? r.styleSmall14 : r.styleSmall12; },
                           [](C r) { return r.styleSmall12; },
                           [](M r) {
                               TextStyle style = r.styleSmall14;
                               style.height = 1.0;
                               return kit::withAxis(style, QStringLiteral("wght"), 700);
                           });
}
} // namespace

SliderIndicatorLook sliderIndicatorLook(int count, int circleLimit) {
    SliderIndicatorLook look;
    if (count <= 1) return look;
    look.visible = true;
    look.usesText = count >= circleLimit;
    const bool dark = isDark();
    configSwitch(
        [&](B r) {
            look.container = dark ? r.colorBasicF8F8F8 : r.color101010;
            look.containerRadius = 12;
            look.current = r.colorSecondaryFEC001;
            look.other = Qt::transparent;
            look.otherBorder = dark ? r.colorLight202020 : r.colorSecondaryFEC001;
            look.otherBorderWidth = 1.5;
            look.text = dark ? r.colorLight202020 : r.colorPlainFFFFFF;
        },
        [&](C r) {
            look.container = r.colorBasic080808;
            look.current = r.colorGeneralD1B155;
            look.other = r.colorBasicD8D8D8;
            look.other.setAlpha(102);
            look.otherBorder = Qt::transparent;
            look.text = r.colorBasicF8F8F8;
        },
        [&](M r) {
            look.container = dark ? r.colorBasicF0F0F0 : r.colorPlain000000;
            look.current = r.colorSecondaryFFDC60;
            look.other = Qt::transparent;
            look.otherBorder = dark ? r.colorBasic202020 : r.colorBasicD0D0D0;
            look.otherBorderWidth = 2;
            look.otherSize = 6;
            look.text = dark ? r.colorBasic202020 : r.colorBasicF0F0F0;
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
    const auto nearest = static_cast<long long>(std::ceil(position - 0.5));
    return static_cast<int>(((nearest % count) + count) % count);
}

} // namespace gs::kit
