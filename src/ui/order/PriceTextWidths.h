#pragma once

#include "ui/order/OrderLine.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

namespace gs {

// How wide the order list draws a row's price text, from the fonts' metrics, so the price column is
// known before any row is drawn. An order repeats few amounts, so each text is measured once per font.
class PriceTextWidths {
public:
    // The fonts of product and modifier rows; the widths measured in other fonts are forgotten.
    void setFonts(const QFont& product, const QFont& modifier);
    double width(const OrderLine& line);

private:
    struct Measured {
        QFont font;
        QFontMetricsF metrics{QFont()};
        QHash<QString, double> widths;
    };
    static void use(Measured& measured, const QFont& font);
    static double width(Measured& measured, const QString& text);

    Measured m_product;
    Measured m_modifier;
};

} // namespace gs
