#include "branding/services/DesignRoles.h"

namespace gs {

namespace {
// `from` moved a tenth of the way toward `to`.
QColor lifted(const QColor& from, const QColor& to) {
    const auto lift = [](int a, int b) { return a + (b - a) / 10; };
    return QColor(lift(from.red(), to.red()), lift(from.green(), to.green()), lift(from.blue(), to.blue()));
}
} // namespace

DesignRoles designRoles(const DesignConfigBasic& r, ColorTheme theme) {
    const bool dark = theme == ColorTheme::dark;
    DesignRoles roles;
    roles.color = {
        .panel = r.colorBasicF8F8F8,
        .card = r.colorPlainFFFFFF,
        .raised = r.colorBasicF8F8F8,
        .shade = r.colorPlain000000,
        .text = r.color101010,
        .muted = r.colorDark606060,
        .divider = r.colorBasicD8D8D8,
        .accent = r.colorGeneralFF1E1E,
        .onAccent = r.colorBasicF8F8F8,
        .subdued = r.colorBasicF8F8F8,
        .brand = r.colorGeneralFF1E1E,
        .highlight = r.colorGeneralFF1E1E,
        .error = r.colorErrorFF1E1E,
        .success = r.colorSuccess42AF00,
        .label = r.colorGeneral008D42,
        .indicator = r.colorSecondaryFEC001,
        .inverse = dark ? r.colorBasicF8F8F8 : r.color101010,
        .onInverse = dark ? r.colorLight202020 : r.colorPlainFFFFFF,
    };
    roles.style = {
        .caption = r.styleSmall12,
        .line = r.styleSmall14,
        .label = r.styleSmall12,
        .body = r.styleGSmall2,
        .title = r.styleMedium20,
        .button = r.styleMedium20,
        .headline = r.styleName40,
        .display = r.styleBasic60,
    };
    return roles;
}

DesignRoles designRoles(const DesignConfigClassic& r, ColorTheme theme) {
    const bool dark = theme == ColorTheme::dark;
    DesignRoles roles;
    roles.color = {
        .panel = r.colorBasic080808,
        // The dialog's veil is the super-dark colour, so the card takes the plain one (black in the dark
        // theme, white in the light) to keep its edge.
        .card = r.colorPlain000000,
        .raised = r.colorSuperDark303030,
        .shade = r.colorSuperDark303030,
        .text = r.colorBasicF8F8F8,
        .muted = r.colorDark808080,
        .divider = r.colorBasicD8D8D8,
        .accent = r.colorGeneralD1B155,
        .onAccent = r.colorBasic080808,
        .subdued = r.colorSecondary625225,
        .brand = r.colorGeneralD1B155,
        .highlight = r.colorTertiaryF4B500,
        .error = r.colorErrorD15555,
        .success = r.colorSuccess51CF5E,
        // The brown all but vanishes on the dark card, so the dark theme takes the gold.
        .label = dark ? r.colorGeneralD1B155 : r.colorSecondary625225,
        .indicator = r.colorGeneralD1B155,
        .inverse = r.colorBasic080808,
        .onInverse = r.colorBasicF8F8F8,
    };
    roles.style = {
        .caption = r.styleSmall12,
        .line = r.styleSmall14,
        .label = r.styleSmall12,
        .body = r.styleSmall14,
        .title = r.styleMedium20,
        .button = r.styleSmall14,
        .headline = r.styleName50,
        .display = r.styleTitle70,
    };
    return roles;
}

DesignRoles designRoles(const DesignConfigModern& r, ColorTheme theme) {
    const bool dark = theme == ColorTheme::dark;
    DesignRoles roles;
    roles.color = {
        // The grey stays light in the dark theme; there the panel is the card lifted toward the text, so
        // the cards still stand out.
        .panel = dark ? lifted(r.colorBasicF0F0F0, r.colorBasic202020) : r.colorBasicD0D0D0,
        .card = r.colorBasicF0F0F0,
        .raised = r.colorBasicD0D0D0,
        .shade = r.colorPlain000000,
        .text = r.colorBasic202020,
        .muted = r.colorDark583030,
        .divider = r.colorBasicD0D0D0,
        .accent = r.colorSecondaryFFDC60,
        .onAccent = dark ? r.colorBasicF0F0F0 : r.colorBasic202020,
        .subdued = r.colorDark583030,
        .brand = r.colorGeneralFF6060,
        // The general colour turns deep red in the dark theme, unreadable on the dark panel; the tertiary
        // is too pale for the light one.
        .highlight = dark ? r.colorTertiaryFFEEB1 : r.colorGeneralFF6060,
        .error = r.colorError7F0000,
        .success = r.colorSuccess027F00,
        // The light grey is the card's own colour, so the label takes the card's text colour.
        .label = r.colorBasic202020,
        .indicator = r.colorSecondaryFFDC60,
        .inverse = dark ? r.colorBasicF0F0F0 : r.colorPlain000000,
        .onInverse = dark ? r.colorBasic202020 : r.colorBasicF0F0F0,
    };
    roles.style = {
        .caption = r.styleSmall12,
        .line = r.styleSmall14,
        .label = r.styleSmall14,
        .body = r.styleSmall14,
        .title = r.styleMedium20,
        .button = r.styleMedium20,
        .headline = r.styleName42,
        .display = r.styleBasic60,
    };
    return roles;
}

ColorTheme colorThemeOf(const DesignConfig& config) {
    if (config.color_theme) return *config.color_theme;
    return config.isClassic() ? ColorTheme::dark : ColorTheme::light;
}

} // namespace gs
