#include "ui/order/OrderLine.h"

#include "app/tools/ToolsMapperDecimal.h"
#include "branding/services/DesignHelpers.h"
#include "ui/order/OrderRules.h"

namespace gs {

namespace {

constexpr double kIndent = 20;
constexpr double kRowGap = 12;
constexpr double kDividerGap = 20;

bool hasSecondary(const OrderItem& item) { return item.secondary && !item.secondary->isEmpty(); }

// The modifiers shown under the first row.
QList<ModifierItem> firstModifiers(const OrderItem& item) {
    QList<ModifierItem> list = item.modifiers;
    if (!hasSecondary(item)) list += item.primary.modifiers;
    return list;
}

OrderLine productLine(const ProductItem& product, bool full, double indent, double topSpace) {
    OrderLine line;
    line.kind = OrderLine::Product;
    line.indent = indent;
    line.topSpace = topSpace;
    line.name = order::productName(product.name);
    if (full) {
        line.quantity = order::quantityText(product.quantity);
        line.price = order::priceText(product.cost);
        line.hasPrice = true;
        line.priceColor = order::textColor();
    }
    return line;
}

void addModifiers(QList<OrderLine>& lines, const QList<ModifierItem>& modifiers, double indent) {
    if (modifiers.isEmpty()) return;
    OrderLine heading;
    heading.kind = OrderLine::Modifiers;
    heading.indent = indent;
    heading.topSpace = kRowGap;
    lines << heading;
    for (const ModifierItem& modifier : modifiers) {
        OrderLine line;
        line.kind = OrderLine::Modifier;
        line.indent = indent;
        line.topSpace = kRowGap;
        line.name = toUpperCaseIfDefault(modifier.name);
        if (modifier.quantity > Decimal()) {
            line.quantity = ToolsMapperDecimal().roundPrice_optionalDot(modifier.quantity);
            line.price = order::modifierPriceText(modifier.cost);
            line.hasPrice = true;
            line.priceColor = order::modifierPriceColor(modifier.cost);
        }
        lines << line;
    }
}

OrderLine dividerLine(double indent) {
    OrderLine line;
    line.kind = OrderLine::Divider;
    line.indent = indent;
    line.topSpace = kDividerGap;
    return line;
}

} // namespace

QList<OrderLine> orderLines(const OrderItem& item, bool isFirst) {
    const bool secondary = hasSecondary(item);
    QList<OrderLine> lines{productLine(item.primary, !secondary, 0, isFirst ? 0 : kRowGap)};
    addModifiers(lines, firstModifiers(item), kIndent);
    if (secondary) {
        lines << dividerLine(kIndent);
        lines << productLine(item.primary, true, kIndent, kDividerGap);
        addModifiers(lines, item.primary.modifiers, 2 * kIndent);
        lines << dividerLine(kIndent);
        lines << productLine(*item.secondary, true, kIndent, kDividerGap);
        addModifiers(lines, item.secondary->modifiers, 2 * kIndent);
    }
    return lines;
}

double spaceBelow(const OrderItem& item) { return firstModifiers(item).isEmpty() ? 24 : 34; }

int expectedPriceCells(const QList<OrderItem>& items) {
    int count = 0;
    for (const OrderItem& item : items) count += 1 + static_cast<int>(item.modifiers.size());
    return count;
}

} // namespace gs
