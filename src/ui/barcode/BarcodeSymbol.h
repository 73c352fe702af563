#pragma once

#include <QImage>
#include <QString>

#include <vector>

class QColor;
class QPainter;
class QRectF;

namespace gs {

// A generated barcode as modules: a grid for a QR code, one row of bars for a linear code.
struct BarcodeSymbol {
    int columns = 0;
    int rows = 0;
    std::vector<bool> modules; // row by row; true is black

    bool isLinear() const { return rows == 1; }
    bool at(int column, int row) const { return modules[static_cast<std::size_t>(row * columns + column)]; }

    // The code of `data` in the symbology named by `codeType` (trimmed, any case): code128, ean13, upca,
    // upce, ean8, ean5, ean2, code39; any other type gives a QR code. Throws when the symbology refuses
    // the data.
    static BarcodeSymbol encode(const QString& data, const QString& codeType);
    // As encode, but a refused value is logged ("Barcode error") and drawn as a QR code instead; a value
    // no QR code holds gives an empty symbol.
    static BarcodeSymbol encodeOrQr(const QString& data, const QString& codeType);

    // Draws the symbol stretched over `box`: the light modules in `tile`, the dark ones black; linear bars
    // take its full height. An empty symbol draws nothing, not even the tile.
    void paint(QPainter& painter, const QRectF& box, const QColor& tile) const;
};

} // namespace gs
