#pragma once

#include "ui/barcode/BarcodeSymbol.h"

#include <QQmlEngine>
#include <QQuickPaintedItem>

#include <optional>

namespace gs {

// A barcode of `data` in `codeType`, size × size in opaque black on a white tile that holds its quiet
// zone. The code is generated once, when the item is first shown: a later change of `data` does not
// regenerate it.
class WidgetBarcode : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString data MEMBER m_data NOTIFY inputChanged)
    Q_PROPERTY(QString codeType MEMBER m_codeType NOTIFY inputChanged)
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY sizeChanged)

public:
    explicit WidgetBarcode(QQuickItem* parent = nullptr);

    double size() const { return m_size; }
    void setSize(double size);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void inputChanged();
    void sizeChanged();

protected:
    void componentComplete() override;

private:
    QString m_data;
    QString m_codeType;
    double m_size = 0;
    std::optional<BarcodeSymbol> m_symbol;
};

} // namespace gs
