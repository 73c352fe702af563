#include "ui/barcode/BarcodeSymbol.h"

#include "support/logger/Log.h"
#include "ui/barcode/EanAddOn.h"

#include <QPainter>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <cmath>
#include <map>

namespace gs {

namespace {

// Light modules on each side of a symbol, which a reader needs to find where it starts. The library's
// own margins are narrower than the symbologies ask for (4 or 5 modules for EAN-13), so they are set
// here: four for a QR code, eleven (EAN-13's left side, the widest) for a linear code.
constexpr int kQrQuietZone = 4;
constexpr int kLinearQuietZone = 11;
// An add-on's left side faces the main code, so it keeps its narrower zone.
constexpr int kAddOnQuietZone = 10;

BarcodeSymbol fromBars(const std::vector<bool>& bars, int quietZone) {
    BarcodeSymbol symbol;
    symbol.modules.assign(quietZone, false);
    symbol.modules.insert(symbol.modules.end(), bars.begin(), bars.end());
    symbol.modules.insert(symbol.modules.end(), quietZone, false);
    symbol.columns = static_cast<int>(symbol.modules.size());
    symbol.rows = 1;
    return symbol;
}

BarcodeSymbol fromMatrix(const ZXing::BitMatrix& matrix, bool linear) {
    if (linear) {
        std::vector<bool> bars;
        for (int x = 0; x < matrix.width(); ++x) bars.push_back(matrix.get(x, 0));
        return fromBars(bars, kLinearQuietZone);
    }
    BarcodeSymbol symbol;
    symbol.columns = matrix.width();
    symbol.rows = matrix.height();
    for (int y = 0; y < symbol.rows; ++y)
        for (int x = 0; x < symbol.columns; ++x) symbol.modules.push_back(matrix.get(x, y));
    return symbol;
}

BarcodeSymbol write(ZXing::BarcodeFormat format, const QString& data) {
    const bool linear = format != ZXing::BarcodeFormat::QRCode;
    ZXing::MultiFormatWriter writer(format);
    // The writer's default, ISO-8859-1, refuses any other letter (a Cyrillic loyalty link, say).
    if (!linear) writer.setEncoding(ZXing::CharacterSet::UTF8);
    writer.setMargin(linear ? 0 : kQrQuietZone);
    // Height 1 keeps a linear code to one row; width 0 asks for the smallest size.
    return fromMatrix(writer.encode(data.toStdWString(), 0, linear ? 1 : 0), linear);
}

} // namespace

BarcodeSymbol BarcodeSymbol::encode(const QString& data, const QString& codeType) {
    static const std::map<QString, ZXing::BarcodeFormat> formats{
        {QStringLiteral("code128"), ZXing::BarcodeFormat::Code128},
        {QStringLiteral("ean13"), ZXing::BarcodeFormat::EAN13},
        {QStringLiteral("upca"), ZXing::BarcodeFormat::UPCA},
        {QStringLiteral("upce"), ZXing::BarcodeFormat::UPCE},
        {QStringLiteral("ean8"), ZXing::BarcodeFormat::EAN8},
        {QStringLiteral("code39"), ZXing::BarcodeFormat::Code39}};
    const QString type = codeType.trimmed().toLower();
    if (type == QLatin1String("ean2")) return fromBars(encodeEan2(data), kAddOnQuietZone);
    if (type == QLatin1String("ean5")) return fromBars(encodeEan5(data), kAddOnQuietZone);
    const auto format = formats.find(type);
    return write(format == formats.end() ? ZXing::BarcodeFormat::QRCode : format->second, data);
}

BarcodeSymbol BarcodeSymbol::encodeOrQr(const QString& data, const QString& codeType) {
    try {
        return encode(data, codeType);
    } catch (const std::exception& e) {
        logE(QStringLiteral("Barcode error"), QString::fromUtf8(e.what()));
    }
    try {
        return write(ZXing::BarcodeFormat::QRCode, data);
    } catch (const std::exception& e) {
        // Too long even for a QR code: nothing is drawn rather than the paint failing.
        logE(QStringLiteral("Barcode error"), QString::fromUtf8(e.what()));
    }
    return {};
}

void BarcodeSymbol::paint(QPainter& painter, const QRectF& box, const QColor& tile) const {
    if (columns == 0 || rows == 0) return;
    // The light modules, quiet zone included, are the tile: a camera needs the symbol's own contrast
    // whatever colour the card around it has.
    painter.fillRect(box, tile);
    // A linear reader measures bar widths, so bars take whole pixels where the box has room for them and
    // the spare pixels widen the quiet zone; a QR reader samples module centres, so its modules stretch
    // over the whole box.
    const double moduleWidth =
        isLinear() && box.width() >= columns ? std::floor(box.width() / columns) : box.width() / columns;
    const double moduleHeight = box.height() / rows;
    const QPointF origin(box.left() + std::floor((box.width() - moduleWidth * columns) / 2),
                         box.top() + std::floor((box.height() - moduleHeight * rows) / 2));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!at(column, row)) continue;
            // Neighbouring modules overlap by their rounding, so no hairline gaps show between them.
            const QPointF topLeft(origin.x() + column * moduleWidth, origin.y() + row * moduleHeight);
            const QPointF bottomRight(origin.x() + (column + 1) * moduleWidth, origin.y() + (row + 1) * moduleHeight);
            painter.fillRect(QRectF(topLeft, bottomRight).toAlignedRect(), Qt::black);
        }
    }
}

} // namespace gs
