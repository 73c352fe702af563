#pragma once

#include "app/models/Order.h"

#include <QColor>
#include <QList>
#include <QString>

namespace gs {

// One row of the order list, spaces in reference units. A position is one or more rows; the row that
// ends a position also draws the space and the divider below it, so the list needs no other items.
struct OrderLine {
    enum Kind { Product, ModifierHeading, Modifier };

    Kind kind = Product;
    double indent = 0;         // from the list's left edge
    bool dividerAbove = false; // an indented divider with space on both sides, before a full product row
    double topSpace = 0;       // above the row's content
    QString name;
    QString quantity; // empty: none shown
    QString price;    // empty: no price cell
    QColor priceColor;
    double spaceBelow = 0;     // below the last row of a position that is not the last
    bool dividerBelow = false; // the divider between two positions

    bool hasPrice() const { return !price.isEmpty(); }
    // The same row of the same position, whatever its amounts and spacing: shown by updating the row.
    bool isSameRow(const OrderLine& other) const {
        return kind == other.kind && indent == other.indent && name == other.name;
    }

    bool operator==(const OrderLine&) const = default;
};

// The rows of every position in order: its first row, its modifier block, and for a usable secondary
// product the indented block with both products in full.
QList<OrderLine> orderLines(const Order& order);
// How many measured cells complete the price column: one per position and one per position-level
// modifier.
int expectedPriceCells(const QList<OrderItem>& items);

} // namespace gs
