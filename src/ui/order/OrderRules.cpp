#include "ui/order/OrderRules.h"

#include "app/tools/ToolsMapperDecimal.h"
#include "branding/services/DesignHelpers.h"
#include "ui/kit/KitRules.h"

#include <QRegularExpression>

namespace gs::order {

namespace {
using B = const DesignConfigBasic&;
using C = const DesignConfigClassic&;
using M = const DesignConfigModern&;

} // namespace

QString productName(const QString& name) {
    static const QRegularExpression bracketed(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*"));
    // One blank stands where a bracketed part was, so the words on both sides stay apart.
    if (!name.contains(QLatin1Char('['))) return toUpperCaseIfDefault(name.trimmed());
    return toUpperCaseIfDefault(QString(name).replace(bracketed, QStringLiteral(" ")).trimmed());
}

QString quantityText(const Decimal& quantity) {
    return quantity == Decimal(1) ? QString() : ToolsMapperDecimal().roundPrice_optionalDot(quantity);
}

QString priceText(const Decimal& amount) {
    return ToolsMapperDecimal().roundPrice_optionalDot(amount) + kCurrencySuffix;
}

QString modifierPriceText(const Decimal& cost) {
    return (cost > Decimal() ? QStringLiteral("+ ") : QString()) + priceText(cost);
}

QColor panelColor() {
    return configSwitch([](B r) { return r.colorPlainFFFFFF; }, [](C r) { return r.colorBasic080808; },
                        [](M r) { return r.colorBasicF0F0F0; });
}

QColor titleBarColor() {
    return configSwitch([](B r) { return r.colorBasicF8F8F8; }, [](C r) { return r.colorSuperDark303030; },
                        [](M r) { return r.colorBasic202020; });
}

QColor titleTextColor() {
    return configSwitch([](B r) { return r.color101010; }, [](C r) { return r.colorBasicF8F8F8; },
                        [](M r) { return r.colorBasicF0F0F0; });
}

QColor titleMutedColor() {
    QColor color = titleTextColor();
    color.setAlphaF(color.alphaF() * 0.6f);
    return color;
}

QColor textColor() {
    return configSwitch([](B r) { return r.color101010; }, [](C r) { return r.colorBasicF8F8F8; },
                        [](M r) { return r.colorBasic202020; });
}

QColor mutedColor() {
    return configSwitch([](B r) { return r.colorDark606060; }, [](C r) { return r.colorDark808080; },
                        [](M r) { return r.colorDark583030; });
}

QColor accentColor() {
    // Modern's general colour turns deep red in the dark theme, unreadable on the dark panel; its
    // tertiary is too pale for the light panel.
    return configSwitch([](B r) { return r.colorGeneralFF1E1E; }, [](C r) { return r.colorTertiaryF4B500; },
                        [](M r) { return isDark() ? r.colorTertiaryFFEEB1 : r.colorGeneralFF6060; });
}

QColor successColor() {
    return configSwitch([](B r) { return r.colorSuccess42AF00; }, [](C r) { return r.colorSuccess51CF5E; },
                        [](M r) { return r.colorSuccess027F00; });
}

QColor modifierPriceColor(const Decimal& cost) {
    const bool positive = cost > Decimal();
    return configSwitch([](B) { return textColor(); },
                        [&](C r) { return positive ? r.colorTertiaryF4B500 : r.colorDark808080; },
                        [&](M r) { return positive ? accentColor() : r.colorDark583030; });
}

QColor boxColor(bool highlighted) {
    if (highlighted) return kit::buttonFill(true);
    return configSwitch([](B r) { return r.colorBasicF8F8F8; }, [](C r) { return r.colorSuperDark303030; },
                        [](M r) { return r.colorBasicD0D0D0; });
}

QColor boxTextColor(bool highlighted) {
    if (!highlighted) return mutedColor();
    if (const auto& designed = currentDesignConfig().button_secondary_text_color) return *designed;
    return kit::buttonTextColor(true);
}

QColor valueColor(bool highlighted) { return highlighted ? accentColor() : mutedColor(); }

TextStyle titleStyle() {
    return guestTextSwitch([](B r) { return r.styleMedium20; }, [](C r) { return r.styleMedium20; },
                           [](M r) { return r.styleMedium20; });
}

TextStyle nameStyle() {
    return guestTextSwitch([](B r) { return r.styleSmall14; }, [](C r) { return r.styleSmall14; },
                           [](M r) { return r.styleSmall14; });
}

TextStyle modifierStyle() {
    return guestTextSwitch([](B r) { return r.styleSmall12; }, [](C r) { return r.styleSmall12; },
                           [](M r) { return r.styleSmall12; });
}

TextStyle boxLabelStyle() { return modifierStyle(); }
TextStyle boxValueStyle() { return titleStyle(); }
TextStyle summaryStyle() { return nameStyle(); }
TextStyle totalStyle() { return titleStyle(); }

TextStyle dialogTitleStyle() {
    return guestTextSwitch([](B r) { return r.styleName40; }, [](C r) { return r.styleName50; },
                           [](M r) { return r.styleName42; });
}

TextStyle dialogMessageStyle() { return titleStyle(); }

} // namespace gs::order
