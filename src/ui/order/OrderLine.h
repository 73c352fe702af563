#pragma once

#include "app/models/OrderItem.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QQmlEngine>

namespace gs {

// One line of a position as the order list draws it, spaces in reference units.
class OrderLine {
    Q_GADGET
    QML_VALUE_TYPE(orderLine)
    Q_PROPERTY(bool isProduct READ isProduct CONSTANT)
    Q_PROPERTY(bool isModifiers READ isModifiers CONSTANT)
    Q_PROPERTY(bool isModifier READ isModifier CONSTANT)
    Q_PROPERTY(bool isDivider READ isDivider CONSTANT)
    Q_PROPERTY(double indent MEMBER indent CONSTANT)
    Q_PROPERTY(double topSpace MEMBER topSpace CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString quantity MEMBER quantity CONSTANT)
    Q_PROPERTY(QString price MEMBER price CONSTANT)
    Q_PROPERTY(bool hasPrice MEMBER hasPrice CONSTANT)
    Q_PROPERTY(QColor priceColor MEMBER priceColor CONSTANT)

public:
    enum Kind { Product, Modifiers, Modifier, Divider };

    Kind kind = Product;
    double indent = 0;   // from the position's left edge
    double topSpace = 0; // above the line
    QString name;
    QString quantity; // empty: none shown
    QString price;
    bool hasPrice = false; // a price cell, measured by the width controller
    QColor priceColor;

    bool isProduct() const { return kind == Product; }
    bool isModifiers() const { return kind == Modifiers; } // the block's heading
    bool isModifier() const { return kind == Modifier; }
    bool isDivider() const { return kind == Divider; }

    bool operator==(const OrderLine&) const = default;
};

// The lines of one position: its first row, its modifier block, and for a usable secondary product
// the indented block with both products in full.
QList<OrderLine> orderLines(const OrderItem& item, bool isFirst);
// Space below a position that is not the last, in reference units.
double spaceBelow(const OrderItem& item);
// How many measured cells complete the price column: one per position and one per position-level
// modifier.
int expectedPriceCells(const QList<OrderItem>& items);

} // namespace gs
