/*
 * Flattens an order into list rows. For each position addPosition() appends the product row and
 * its modifiers, then, with a usable secondary product, a block that shows both products in full.
 * The gap and divider that end a position belong to its last row, so they are set after all its
 * rows are in place.
 */
#include "ui/order/OrderLine.h"

#include "app/tools/ToolsMapperDecimal.h"
#include "branding/services/DesignHelpers.h"
#include "ui/order/OrderRules.h"

namespace gs {

namespace {

// One step of nesting: first-row modifiers and the products of the block sit at 20, the modifiers
// inside the block at 40.
constexpr double kIndent = 20;
constexpr double kRowGap = 12;
constexpr double kDividerGap = 20;
constexpr double kSpaceBelowModifiers = 34;
constexpr double kSpaceBelowPlain = 24;

bool hasSecondary(const OrderItem& item) { return item.secondary && !item.secondary->isEmpty(); }

// The modifiers shown under the first row.
QList<ModifierItem> firstModifiers(const OrderItem& item) {
    QList<ModifierItem> list = item.modifiers;
    // With a secondary product the primary's own modifiers are listed in the block, so adding them
    // here as well would show them twice.
    if (!hasSecondary(item)) list += item.primary.modifiers;
    return list;
}

// Without `full` the quantity and price stay empty, so the row gets no price cell.
OrderLine productLine(const ProductItem& product, bool full, double indent, double topSpace) {
    OrderLine line;
    line.kind = OrderLine::Product;
    line.indent = indent;
    line.topSpace = topSpace;
    line.name = order::productName(product.name);
    if (full) {
        line.quantity = order::quantityText(product.quantity);
        line.price = order::priceText(product.cost);
        line.priceColor = order::textColor();
    }
    return line;
}

void addModifiers(QList<OrderLine>& lines, const QList<ModifierItem>& modifiers, double indent) {
    // No heading is added without modifiers to follow it.
    if (modifiers.isEmpty()) return;
    OrderLine heading;
    heading.kind = OrderLine::ModifierHeading;
    heading.indent = indent;
    heading.topSpace = kRowGap;
    lines << heading;
    for (const ModifierItem& modifier : modifiers) {
        OrderLine line;
        line.kind = OrderLine::Modifier;
        line.indent = indent;
        line.topSpace = kRowGap;
        line.name = toUpperCaseIfDefault(modifier.name);
        // A modifier whose quantity is not above a default Decimal shows its name alone, with no
        // price cell.
        if (modifier.quantity > Decimal()) {
            line.quantity = ToolsMapperDecimal().roundPrice_optionalDot(modifier.quantity);
            line.price = order::modifierPriceText(modifier.cost);
            line.priceColor = order::modifierPriceColor(modifier.cost);
        }
        lines << line;
    }
}

// A full product row of the secondary block, behind its indented divider.
OrderLine blockLine(const ProductItem& product) {
    OrderLine line = productLine(product, true, kIndent, kDividerGap);
    line.dividerAbove = true;
    return line;
}

// An item with one modifier of its own, a primary with two and a secondary with none gives 8 rows:
// name, heading, one modifier, then primary, heading, two modifiers and secondary.
void addPosition(QList<OrderLine>& lines, const OrderItem& item, bool isFirst, bool isLast) {
    const bool secondary = hasSecondary(item);
    const QList<ModifierItem> modifiers = firstModifiers(item);
    lines << productLine(item.primary, !secondary, 0, isFirst ? 0 : kRowGap);
    addModifiers(lines, modifiers, kIndent);
    if (secondary) {
        lines << blockLine(item.primary);
        addModifiers(lines, item.primary.modifiers, 2 * kIndent);
        lines << blockLine(*item.secondary);
        addModifiers(lines, item.secondary->modifiers, 2 * kIndent);
    }
    if (isLast) return;
    // Only the first-row modifiers decide the gap: a position whose modifiers all sit in the block
    // gets 24, not 34.
    lines.last().spaceBelow = modifiers.isEmpty() ? kSpaceBelowPlain : kSpaceBelowModifiers;
    lines.last().dividerBelow = true;
}

} // namespace

QList<OrderLine> orderLines(const Order& order) {
    QList<OrderLine> lines;
    const qsizetype count = order.orderItems.size();
    for (qsizetype i = 0; i < count; ++i) addPosition(lines, order.orderItems[i], i == 0, i == count - 1);
    return lines;
}

int expectedPriceCells(const QList<OrderItem>& items) {
    int count = 0;
    // Two items with 0 and 3 modifiers give 1 + 4 = 5.
    for (const OrderItem& item : items) count += 1 + static_cast<int>(item.modifiers.size());
    return count;
}

} // namespace gs
