#include "ui/kit/BarcodeSymbol.h"

#include "support/logger/Log.h"
#include "ui/kit/EanAddOn.h"

#include <QPainter>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <map>

namespace gs {

namespace {

// The add-ons get the same quiet zone as the library's linear codes.
constexpr int kAddOnQuietZone = 10;

BarcodeSymbol fromMatrix(const ZXing::BitMatrix& matrix, bool linear) {
    BarcodeSymbol symbol;
    symbol.columns = matrix.width();
    symbol.rows = linear ? 1 : matrix.height();
    for (int y = 0; y < symbol.rows; ++y)
        for (int x = 0; x < symbol.columns; ++x) symbol.modules.push_back(matrix.get(x, y));
    return symbol;
}

BarcodeSymbol fromBars(const std::vector<bool>& bars) {
    BarcodeSymbol symbol;
    symbol.modules.assign(kAddOnQuietZone, false);
    symbol.modules.insert(symbol.modules.end(), bars.begin(), bars.end());
    symbol.modules.insert(symbol.modules.end(), kAddOnQuietZone, false);
    symbol.columns = static_cast<int>(symbol.modules.size());
    symbol.rows = 1;
    return symbol;
}

BarcodeSymbol write(ZXing::BarcodeFormat format, const QString& data) {
    const bool linear = format != ZXing::BarcodeFormat::QRCode;
    ZXing::MultiFormatWriter writer(format);
    // The writer's default, ISO-8859-1, refuses any other letter (a Cyrillic loyalty link, say).
    if (!linear) writer.setEncoding(ZXing::CharacterSet::UTF8);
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
    if (type == QLatin1String("ean2")) return fromBars(encodeEan2(data));
    if (type == QLatin1String("ean5")) return fromBars(encodeEan5(data));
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

void BarcodeSymbol::paint(QPainter& painter, const QRectF& box) const {
    if (columns == 0 || rows == 0) return;
    const double moduleWidth = box.width() / columns;
    const double moduleHeight = box.height() / rows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!at(column, row)) continue;
            // Neighbouring modules overlap by their rounding, so no hairline gaps show between them.
            const QPointF topLeft(box.left() + column * moduleWidth, box.top() + row * moduleHeight);
            const QPointF bottomRight(box.left() + (column + 1) * moduleWidth, box.top() + (row + 1) * moduleHeight);
            painter.fillRect(QRectF(topLeft, bottomRight).toAlignedRect(), Qt::black);
        }
    }
}

} // namespace gs
