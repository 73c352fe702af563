/*
 * Measures price texts with the font of their row kind and remembers each width until that font
 * changes.
 */
#include "ui/order/PriceTextWidths.h"

namespace gs {

void PriceTextWidths::setFonts(const QFont& product, const QFont& modifier) {
    use(m_product, product);
    use(m_modifier, modifier);
}

double PriceTextWidths::width(const OrderLine& line) {
    return width(line.kind == OrderLine::Modifier ? m_modifier : m_product, line.price);
}

void PriceTextWidths::use(Measured& measured, const QFont& font) {
    // An unchanged font keeps its cache, so calling setFonts() on every refresh costs little.
    // Otherwise font, metrics and widths must change together.
    if (measured.font == font) return;
    measured.font = font;
    measured.metrics = QFontMetricsF(font);
    measured.widths.clear();
}

double PriceTextWidths::width(Measured& measured, const QString& text) {
    auto found = measured.widths.constFind(text);
    if (found == measured.widths.constEnd())
        found = measured.widths.insert(text, measured.metrics.horizontalAdvance(text));
    return *found;
}

} // namespace gs
