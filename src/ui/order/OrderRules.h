#pragma once

#include "branding/models/TextStyle.h"
#include "support/tools/Decimal.h"

#include <QColor>
#include <QString>

namespace gs::order {

// The order panel's texts, colours and text styles; each reads the current design config.

// After every amount of money, and between the digit groups of the counted amounts.
inline const QString kCurrencySuffix = QStringLiteral(" \u20BD");
inline const QString kGroupSeparator = QStringLiteral(" ");

// A product's name for the list: every bracketed part and the blanks around it removed, trimmed and
// upper-cased when the design says so.
QString productName(const QString& name);
// Nothing for a quantity of 1, otherwise the price text of the quantity.
QString quantityText(const Decimal& quantity);
// The amount's price text and " ₽".
QString priceText(const Decimal& amount);
// "+ " before a positive amount.
QString modifierPriceText(const Decimal& cost);

QColor panelColor();
QColor titleBarColor();
QColor titleTextColor();
// Secondary text on the title bar: its own text colour, subdued, so it reads on every bar colour.
QColor titleMutedColor();
QColor textColor();
QColor mutedColor();
QColor accentColor();
QColor successColor();
// Classic and modern draw a positive modifier price highlighted and any other muted;
// basic draws it as every other price.
QColor modifierPriceColor(const Decimal& cost);
// Loyalty boxes: the primary button's colours when highlighted.
QColor boxColor(bool highlighted);
QColor boxTextColor(bool highlighted);
// Summary values.
QColor valueColor(bool highlighted);

TextStyle titleStyle();
TextStyle nameStyle();
TextStyle modifierStyle();
TextStyle boxLabelStyle();
TextStyle boxValueStyle();
TextStyle summaryStyle();
TextStyle totalStyle();
TextStyle dialogTitleStyle();
TextStyle dialogMessageStyle();

} // namespace gs::order
