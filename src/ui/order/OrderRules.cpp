/*
 * Turns order amounts and names into display text and picks the order panel's colours and text
 * styles. Nothing is cached here: each colour or style call looks up the current design again, so
 * callers that keep a result must ask again after a design change. Many roles are aliases of a few
 * base ones, so changing titleStyle also changes the box values, the total and the dialog message.
 */
#include "ui/order/OrderRules.h"

#include "app/tools/ToolsMapperDecimal.h"
#include "branding/services/DesignHelpers.h"
#include "ui/kit/KitRules.h"

#include <QRegularExpression>

namespace gs::order {

QString productName(const QString& name) {
    // Built once and reused by later calls. A "[" without a closing "]" does not match and stays
    // in the name.
    static const QRegularExpression bracketed(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*"));
    // One blank stands where a bracketed part was, so the words on both sides stay apart.
    if (!name.contains(QLatin1Char('['))) return toUpperCaseIfDefault(name.trimmed());
    // "Latte [XL] hot" becomes "Latte hot"; for "Latte [XL]" the blank left at the end is trimmed
    // off.
    return toUpperCaseIfDefault(QString(name).replace(bracketed, QStringLiteral(" ")).trimmed());
}

QString quantityText(const Decimal& quantity) {
    return quantity == Decimal(1) ? QString() : ToolsMapperDecimal().roundPrice_optionalDot(quantity);
}

QString priceText(const Decimal& amount) {
    return ToolsMapperDecimal().roundPrice_optionalDot(amount) + kCurrencySuffix;
}

QString modifierPriceText(const Decimal& cost) {
    // Zero and negative costs get no prefix, only the plain price text.
    return (cost > Decimal() ? QStringLiteral("+ ") : QString()) + priceText(cost);
}

QColor panelColor() {
    const DesignColorRoles& c = designColors();
    return byDesignType(c.card, c.panel, c.card);
}

// Modern inverts the title bar.
QColor titleBarColor() { return isModern() ? designColors().text : designColors().raised; }
QColor titleTextColor() { return isModern() ? designColors().card : designColors().text; }

QColor titleMutedColor() {
    QColor color = titleTextColor();
    // Scales the existing alpha instead of setting it, so an opaque colour ends at 0.6 and a
    // half-transparent one at 0.3.
    color.setAlphaF(color.alphaF() * 0.6f);
    return color;
}

QColor textColor() { return designColors().text; }
QColor mutedColor() { return designColors().muted; }
QColor accentColor() { return designColors().highlight; }
QColor successColor() { return designColors().success; }

QColor modifierPriceColor(const Decimal& cost) {
    const DesignColorRoles& c = designColors();
    const QColor byCost = cost > Decimal() ? c.highlight : c.muted;
    // The first argument is basic's choice, which ignores the cost.
    return byDesignType(c.text, byCost, byCost);
}

QColor boxColor(bool highlighted) { return highlighted ? kit::buttonFill(true) : designColors().raised; }

QColor boxTextColor(bool highlighted) {
    if (!highlighted) return mutedColor();
    // A design's own secondary button text colour wins over the kit's, but only on a highlighted
    // box.
    if (const auto& designed = currentDesignConfig().button_secondary_text_color) return *designed;
    return kit::buttonTextColor(true);
}

QColor valueColor(bool highlighted) { return highlighted ? accentColor() : mutedColor(); }

TextStyle titleStyle() { return guestTextStyle(designStyles().title); }
TextStyle nameStyle() { return guestTextStyle(designStyles().line); }
TextStyle modifierStyle() { return guestTextStyle(designStyles().caption); }
TextStyle boxLabelStyle() { return modifierStyle(); }
TextStyle boxValueStyle() { return titleStyle(); }
TextStyle summaryStyle() { return nameStyle(); }
TextStyle totalStyle() { return titleStyle(); }
TextStyle dialogTitleStyle() { return guestTextStyle(designStyles().headline); }
TextStyle dialogMessageStyle() { return titleStyle(); }

} // namespace gs::order
