/*
 * Encodes the symbol once QML has finished assigning the item's properties, then paints it over
 * the item's whole area; until that moment a paint draws nothing.
 */
#include "ui/kit/WidgetBarcode.h"

#include "ui/kit/KitRules.h"

#include <QPainter>

namespace gs {

WidgetBarcode::WidgetBarcode(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(false); }

void WidgetBarcode::setSize(double size) {
    if (m_size == size) return;
    m_size = size;
    setImplicitSize(size, size);
    Q_EMIT sizeChanged();
}

void WidgetBarcode::componentComplete() {
    QQuickPaintedItem::componentComplete();
    // The data and code type hold their initial QML values by now.
    m_symbol = BarcodeSymbol::encodeOrQr(m_data, m_codeType);
    update();
}

void WidgetBarcode::paint(QPainter* painter) {
    if (m_symbol) m_symbol->paint(*painter, QRectF(0, 0, width(), height()), kit::barcodeTile());
}

} // namespace gs
