#pragma once

#include "branding/models/DesignConfig.h"
#include "branding/services/DesignRoles.h"

#include <type_traits>

namespace gs {

// Choices by design type and theme. Each reads the design service's current config when called.

const DesignConfig& currentDesignConfig();

namespace detail {
const DesignConfigBasic& basicRecord();
const DesignConfigClassic& classicRecord();
const DesignConfigModern& modernRecord();
} // namespace detail

// Calls the function of the current design type with that type's full record. A preset that is none
// of the three counts as basic here.
template <typename B, typename C, typename M>
auto configSwitch(B&& basic, C&& classic, M&& modern)
    -> std::common_type_t<std::invoke_result_t<B, const DesignConfigBasic&>,
                          std::invoke_result_t<C, const DesignConfigClassic&>,
                          std::invoke_result_t<M, const DesignConfigModern&>> {
    const DesignConfig& config = currentDesignConfig();
    if (config.isClassic()) return classic(detail::classicRecord());
    if (config.isModern()) return modern(detail::modernRecord());
    return basic(detail::basicRecord());
}

// The current design type's colours and text styles by role.
const DesignColorRoles& designColors();
const DesignStyleRoles& designStyles();

// The value given for the current design type; a preset that is none of the three counts as basic.
template <typename T> T byDesignType(T basic, T classic, T modern) {
    const DesignConfig& config = currentDesignConfig();
    return config.isClassic() ? classic : config.isModern() ? modern : basic;
}

// The style of the current design type with its size (28 when it has none) scaled by the font factor.
TextStyle scaledTextStyle(TextStyle style);

template <typename B, typename C, typename M> TextStyle textSwitch(B&& basic, C&& classic, M&& modern) {
    return scaledTextStyle(configSwitch(std::forward<B>(basic), std::forward<C>(classic), std::forward<M>(modern)));
}

// The same for the guest's screens, whose texts the installation may enlarge (ServiceDisplayScale::textScale).
TextStyle guestTextStyle(TextStyle style);

template <typename B, typename C, typename M> TextStyle guestTextSwitch(B&& basic, C&& classic, M&& modern) {
    return guestTextStyle(configSwitch(std::forward<B>(basic), std::forward<C>(classic), std::forward<M>(modern)));
}

bool isBasic();
bool isModern();

// What the builder makes in the basic (or modern) design, nothing in the others (the builder is not called).
template <typename F> auto onlyBasic(F&& builder) -> std::optional<std::invoke_result_t<F>> {
    if (!isBasic()) return std::nullopt;
    return builder();
}

template <typename F> auto onlyModern(F&& builder) -> std::optional<std::invoke_result_t<F>> {
    if (!isModern()) return std::nullopt;
    return builder();
}

// The config's colour theme, else the design type's own: basic light, classic dark, modern light.
ColorTheme getColorTheme();
bool isDark();
bool isLight();

// Every colour of the current design type, as its theme and overrides made them.
QList<QColor> designPalette();
// `wanted`, or the nearest colour of the design's palette that stands out from `background` by `minimum`.
QColor readableInDesign(const QColor& wanted, const QColor& background, double minimum);

// Divider thickness in logical pixels, not scaled: basic 1, classic 1.5, modern 2.
double dividerSize();

// Upper case unless the current design config turns "caps" off.
QString toUpperCaseIfDefault(const QString& text);

} // namespace gs
