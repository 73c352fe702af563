/*
 * Encodes values as barcodes, paints them on a dark card and has ZXing read the picture back, so
 * encoding and drawing are tested as one path. Two further tests look at the module grid through
 * at() or compare painted pixels one by one, where a reader would be too forgiving. The tests that
 * count "Barcode error" lines create TestServices before encoding, since they read its log at the
 * end.
 */
#include "ui/barcode/BarcodeSymbol.h"

#include "BarcodeReading.h"
#include "support/TestServices.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace gs {
namespace {

// The dark card of the classic dark design, all around the symbol.
constexpr QRgb kCard = qRgb(0x30, 0x30, 0x30);

// Leaves a 20-pixel strip of card on all four sides: size 400 gives a 440 by 440 picture with the
// symbol in pixels 20 to 419. The light margin a reader needs must therefore come from the
// symbol's own tile.
QImage drawn(const BarcodeSymbol& symbol, int size) {
    QImage picture(size + 40, size + 40, QImage::Format_RGB32);
    picture.fill(kCard);
    QPainter painter(&picture);
    symbol.paint(painter, QRectF(20, 20, size, size), Qt::white);
    return picture;
}

TEST(BarcodeSymbol, EachSymbologyReadsBackAsItself) {
    struct Case {
        const char* type;
        const char* data;
        ZXing::BarcodeFormat format;
    };
    // The first row passes if surrounding spaces and letter case in the type are ignored, the last
    // if an unknown type becomes a QR code of the same data.
    for (const Case& c : {Case{" EAN13 ", "4006381333931", ZXing::BarcodeFormat::EAN13},
                          Case{"ean8", "96385074", ZXing::BarcodeFormat::EAN8},
                          Case{"upca", "036000291452", ZXing::BarcodeFormat::UPCA},
                          Case{"code128", "ORDER-42", ZXing::BarcodeFormat::Code128},
                          Case{"code39", "GUEST42", ZXing::BarcodeFormat::Code39},
                          Case{"qr", "https://example.com/loyalty?id=42", ZXing::BarcodeFormat::QRCode},
                          Case{"aztec", "not a type we write", ZXing::BarcodeFormat::QRCode}}) {
        SCOPED_TRACE(c.type);
        const BarcodeSymbol symbol = BarcodeSymbol::encode(QString::fromLatin1(c.data), QString::fromLatin1(c.type));
        EXPECT_EQ(symbol.isLinear(), c.format != ZXing::BarcodeFormat::QRCode);
        const ZXing::Result result = test::readBarcode(drawn(symbol, 400));
        // A failed ASSERT leaves the whole test, so after an unreadable symbol the remaining rows
        // are not tried.
        ASSERT_TRUE(result.isValid());
        EXPECT_EQ(result.format(), c.format);
        EXPECT_EQ(QString::fromStdString(result.text()), QString::fromLatin1(c.data));
    }
}

TEST(BarcodeSymbol, ARefusedValueIsLoggedAndDrawnAsAQrCodeOfTheSameValue) {
    test::TestServices services;
    // encode() reports a refused value by throwing, while encodeOrQr() below turns the same kind
    // of refusal into a QR code.
    EXPECT_THROW(BarcodeSymbol::encode("not digits", "ean13"), std::exception);
    // The first two rows have the wrong number of digits for their type, the last two hold letters
    // where digits belong.
    for (const auto& [type, data] : std::vector<std::pair<QString, QString>>{
             {"EAN13", "12345"}, {"ean5", "12"}, {"ean2", "ab"}, {"upce", "GUEST"}}) {
        SCOPED_TRACE(type.toStdString());
        const BarcodeSymbol symbol = BarcodeSymbol::encodeOrQr(data, type);
        EXPECT_FALSE(symbol.isLinear());
        const ZXing::Result result = test::readBarcode(drawn(symbol, 300));
        ASSERT_TRUE(result.isValid());
        EXPECT_EQ(QString::fromStdString(result.text()), data);
    }
    // Four rows give four lines. The direct encode() above must add none, or the count would be
    // five.
    EXPECT_EQ(services.log().lines.filter("Barcode error").size(), 4);
}

TEST(BarcodeSymbol, AQrCodeCarriesAnyLetterAndAValueTooLongForOneDrawsNothing) {
    test::TestServices services;
    const QString cyrillic = QStringLiteral("https://лояльность.example.test/карта?id=42");
    const ZXing::Result result = test::readBarcode(drawn(BarcodeSymbol::encodeOrQr(cyrillic, "qr"), 400));
    ASSERT_TRUE(result.isValid());
    EXPECT_EQ(QString::fromStdString(result.text()), cyrillic);

    // The largest QR code holds 2953 bytes, and lowercase letters need its byte mode, so 10000 of
    // them fit in none. The result is an empty symbol with no columns rather than an exception.
    const BarcodeSymbol tooLong = BarcodeSymbol::encodeOrQr(QString(10000, QLatin1Char('x')), "qr");
    EXPECT_EQ(tooLong.columns, 0);
    // The count covers both values in this test, since they share one TestServices.
    EXPECT_EQ(services.log().lines.filter("Barcode error").size(), 2);
}

// The light modules a reader needs before it finds a symbol's edge: four round a QR code, eleven on
// each side of a linear code (EAN-13's left side, the widest any of them asks for), ten round an add-on.
TEST(BarcodeSymbol, EverySymbolCarriesItsQuietZone) {
    const struct {
        const char* type;
        const char* data;
        int quiet;
    } cases[] = {{"qr", "https://example.com/loyalty?id=42", 4},
                 {"ean13", "4006381333931", 11},
                 {"ean8", "96385074", 11},
                 {"upca", "036000291452", 11},
                 {"upce", "01234565", 11},
                 {"code128", "ORDER-42", 11},
                 {"code39", "GUEST42", 11},
                 {"ean5", "52495", 10},
                 {"ean2", "12", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const BarcodeSymbol symbol = BarcodeSymbol::encode(QString::fromLatin1(c.data), QString::fromLatin1(c.type));
        // Any dark module in the ring `ring` modules in from the edge (a linear code: its two columns).
        const auto darkInRing = [&](int ring) {
            // Ring 0 is the outermost column, and this is its mirror on the right. An EAN-13 has
            // 95 modules; with 11 light ones on each side that makes 117 columns, so ring 11 looks
            // at columns 11 and 105, the outer guard bars.
            const int lastColumn = symbol.columns - 1 - ring;
            // Bars run the full height of a linear code, so row 0 speaks for the whole symbol.
            if (symbol.isLinear()) return symbol.at(ring, 0) || symbol.at(lastColumn, 0);
            const int lastRow = symbol.rows - 1 - ring;
            // i serves as a column along the top and bottom edges and as a row along the left and
            // right ones, which works because a QR code is square.
            for (int i = ring; i <= lastColumn; ++i)
                if (symbol.at(i, ring) || symbol.at(i, lastRow) || symbol.at(ring, i) || symbol.at(lastColumn, i))
                    return true;
            return false;
        };
        for (int ring = 0; ring < c.quiet; ++ring) EXPECT_FALSE(darkInRing(ring)) << ring;
        EXPECT_TRUE(darkInRing(c.quiet)); // the symbol starts right after its quiet zone
    }
}

TEST(BarcodeSymbol, TheTileAndTheModulesFillTheBoxAndNothingElse) {
    for (const char* type : {"ean13", "qr"}) {
        SCOPED_TRACE(type);
        const BarcodeSymbol symbol = BarcodeSymbol::encode("4006381333931", QString::fromLatin1(type));
        QImage picture(200, 200, QImage::Format_RGB32);
        picture.fill(kCard);
        QPainter painter(&picture);
        symbol.paint(painter, QRectF(50, 50, 100, 100), Qt::white);
        painter.end();
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                // The far edges are excluded: pixels 50 to 149 make the 100-pixel box, and pixel
                // 150 must already be card.
                const bool inside = x >= 50 && x < 150 && y >= 50 && y < 150;
                const QRgb pixel = picture.pixel(x, y);
                // A gray pixel, as smoothing would leave where a module ends between two pixels,
                // fails here, and so does a gap showing the card.
                if (inside)
                    ASSERT_TRUE(pixel == qRgb(255, 255, 255) || pixel == qRgb(0, 0, 0)) << x << "," << y;
                else
                    ASSERT_EQ(pixel, kCard) << x << "," << y;
            }
        }
        // The corner of the box is quiet zone, so it shows the tile.
        EXPECT_EQ(picture.pixel(50, 50), qRgb(255, 255, 255));
    }
}

// The box covers the whole picture, so a tile painted for a symbol without modules would show at
// the centre.
TEST(BarcodeSymbol, AnEmptySymbolDrawsNoTile) {
    QImage picture(50, 50, QImage::Format_RGB32);
    picture.fill(kCard);
    QPainter painter(&picture);
    BarcodeSymbol().paint(painter, QRectF(0, 0, 50, 50), Qt::white);
    painter.end();
    EXPECT_EQ(picture.pixel(25, 25), kCard);
}

} // namespace
} // namespace gs
