/*
 * Answers design questions by looking up the design and display-scale services on each call, so
 * nothing is cached here and a rebuilt design takes effect at the next call. Choices by design
 * type go through configSwitch, which hands the matching full record to one of three lambdas. The
 * returned references point into the design service, whose records are replaced on a rebuild, so
 * fetch them again after a design change.
 */
#include "branding/services/DesignHelpers.h"

#include "branding/services/ServiceLumoraDesign.h"
#include "branding/tools/ColorContrast.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"

namespace gs {

const DesignConfig& currentDesignConfig() { return service<ServiceLumoraDesign>()->designConfig(); }

namespace detail {
const DesignConfigBasic& basicRecord() { return service<ServiceLumoraDesign>()->basicRecord(); }
const DesignConfigClassic& classicRecord() { return service<ServiceLumoraDesign>()->classicRecord(); }
const DesignConfigModern& modernRecord() { return service<ServiceLumoraDesign>()->modernRecord(); }
} // namespace detail

const DesignColorRoles& designColors() { return service<ServiceLumoraDesign>()->roles().color; }
const DesignStyleRoles& designStyles() { return service<ServiceLumoraDesign>()->roles().style; }

TextStyle scaledTextStyle(TextStyle style) {
    // The parameter is a copy, so the record's own style stays unscaled. Passing a result in again
    // would apply the factor twice.
    style.fontSize = service<ServiceDisplayScale>()->scaleF(style.fontSize.value_or(28));
    return style;
}

TextStyle guestTextStyle(TextStyle style) {
    style.fontSize = service<ServiceDisplayScale>()->scaleGuestF(style.fontSize.value_or(28));
    return style;
}

bool isBasic() { return currentDesignConfig().isBasic(); }
bool isModern() { return currentDesignConfig().isModern(); }

ColorTheme getColorTheme() { return colorThemeOf(currentDesignConfig()); }

bool isDark() { return getColorTheme() == ColorTheme::dark; }
bool isLight() { return getColorTheme() == ColorTheme::light; }

namespace {
template <typename Full> QList<QColor> colorsOf(const Full& record) {
    QList<QColor> colors;
    // color.full is a member pointer into the full record, so the palette follows the schema's
    // order, which settles ties in readableOn.
    for (const auto& color : Full::schema().colors) colors.append(record.*color.full);
    return colors;
}
} // namespace

QList<QColor> designPalette() {
    return configSwitch([](const DesignConfigBasic& r) { return colorsOf(r); },
                        [](const DesignConfigClassic& r) { return colorsOf(r); },
                        [](const DesignConfigModern& r) { return colorsOf(r); });
}

QColor readableInDesign(const QColor& wanted, const QColor& background, double minimum) {
    // The palette is gathered before the contrast is tested, even when `wanted` already passes.
    return readableOn(wanted, background, designPalette(), minimum);
}

double dividerSize() {
    return configSwitch([](const DesignConfigBasic&) { return 1.0; }, [](const DesignConfigClassic&) { return 1.5; },
                        [](const DesignConfigModern&) { return 2.0; });
}

QString toUpperCaseIfDefault(const QString& text) {
    return currentDesignConfig().isDefaultUpperCase() ? text.toUpper() : text;
}

} // namespace gs
