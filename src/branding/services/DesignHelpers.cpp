#include "branding/services/DesignHelpers.h"

#include "branding/services/ServiceLumoraDesign.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"

namespace gs {

const DesignConfig& currentDesignConfig() { return service<ServiceLumoraDesign>()->designConfig(); }

namespace detail {
const DesignConfigBasic& basicRecord() { return service<ServiceLumoraDesign>()->basicRecord(); }
const DesignConfigClassic& classicRecord() { return service<ServiceLumoraDesign>()->classicRecord(); }
const DesignConfigModern& modernRecord() { return service<ServiceLumoraDesign>()->modernRecord(); }
} // namespace detail

TextStyle scaledTextStyle(TextStyle style) {
    style.fontSize = service<ServiceDisplayScale>()->scaleF(style.fontSize.value_or(28));
    return style;
}

TextStyle guestTextStyle(TextStyle style) {
    style.fontSize = service<ServiceDisplayScale>()->scaleGuestF(style.fontSize.value_or(28));
    return style;
}

bool isBasic() { return currentDesignConfig().isBasic(); }
bool isModern() { return currentDesignConfig().isModern(); }

ColorTheme getColorTheme() {
    if (const auto theme = currentDesignConfig().color_theme) return *theme;
    return configSwitch([](const DesignConfigBasic&) { return ColorTheme::light; },
                        [](const DesignConfigClassic&) { return ColorTheme::dark; },
                        [](const DesignConfigModern&) { return ColorTheme::light; });
}

bool isDark() { return getColorTheme() == ColorTheme::dark; }
bool isLight() { return getColorTheme() == ColorTheme::light; }

double dividerSize() {
    return configSwitch([](const DesignConfigBasic&) { return 1.0; }, [](const DesignConfigClassic&) { return 1.5; },
                        [](const DesignConfigModern&) { return 2.0; });
}

QString toUpperCaseIfDefault(const QString& text) {
    return currentDesignConfig().isDefaultUpperCase() ? text.toUpper() : text;
}

} // namespace gs
