/*
 * Checks barcode symbols by drawing them into an image and reading them back with ZXing, so a
 * symbol passes if a reader gets the same value from it. encode throws on a value the type cannot
 * hold, while encodeOrQr logs the refusal and falls back to a QR code. The last test looks at the
 * pixels directly.
 */
#include "ui/kit/BarcodeSymbol.h"

#include "BarcodeReading.h"
#include "support/TestServices.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace gs {
namespace {

QImage drawn(const BarcodeSymbol& symbol, int size) {
    QImage picture(size, size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled first; the white also gives the reader
    // a light surround.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    symbol.paint(painter, QRectF(0, 0, size, size));
    return picture;
}

TEST(BarcodeSymbol, EachSymbologyReadsBackAsItself) {
    struct Case {
        const char* type;
        const char* data;
        ZXing::BarcodeFormat format;
    };
    // The first type has capitals and spaces around it, and the last is one the encoder does not
    // write: the former must still be recognised and the latter must become a QR code.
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
        ASSERT_TRUE(result.isValid());
        EXPECT_EQ(result.format(), c.format);
        EXPECT_EQ(QString::fromStdString(result.text()), QString::fromLatin1(c.data));
    }
}

TEST(BarcodeSymbol, ARefusedValueIsLoggedAndDrawnAsAQrCodeOfTheSameValue) {
    test::TestServices services;
    EXPECT_THROW(BarcodeSymbol::encode("not digits", "ean13"), std::exception);
    for (const auto& [type, data] : std::vector<std::pair<QString, QString>>{
             {"EAN13", "12345"}, {"ean5", "12"}, {"ean2", "ab"}, {"upce", "GUEST"}}) {
        SCOPED_TRACE(type.toStdString());
        const BarcodeSymbol symbol = BarcodeSymbol::encodeOrQr(data, type);
        EXPECT_FALSE(symbol.isLinear());
        const ZXing::Result result = test::readBarcode(drawn(symbol, 300));
        ASSERT_TRUE(result.isValid());
        EXPECT_EQ(QString::fromStdString(result.text()), data);
    }
    // One line for each of the four refused pairs; the throwing encode call above adds none.
    EXPECT_EQ(services.log().lines.filter("Barcode error").size(), 4);
}

TEST(BarcodeSymbol, AQrCodeCarriesAnyLetterAndAValueTooLongForOneDrawsNothing) {
    test::TestServices services;
    const QString cyrillic = QStringLiteral("https://лояльность.example.test/карта?id=42");
    const ZXing::Result result = test::readBarcode(drawn(BarcodeSymbol::encodeOrQr(cyrillic, "qr"), 400));
    ASSERT_TRUE(result.isValid());
    EXPECT_EQ(QString::fromStdString(result.text()), cyrillic);

    // Ten thousand letters are far beyond the largest QR code, which holds 2953 bytes, so the
    // fallback cannot help either.
    const BarcodeSymbol tooLong = BarcodeSymbol::encodeOrQr(QString(10000, QLatin1Char('x')), "qr");
    // Zero columns mark an empty symbol, so code that divides by the count has to check for it.
    EXPECT_EQ(tooLong.columns, 0);
    EXPECT_EQ(services.log().lines.filter("Barcode error").size(), 2);
}

TEST(BarcodeSymbol, NothingIsDrawnOutsideItsBox) {
    const BarcodeSymbol symbol = BarcodeSymbol::encode("4006381333931", "ean13");
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    symbol.paint(painter, QRectF(50, 50, 100, 100));
    // Painting is ended before the pixels are read, so that everything drawn has reached the
    // image.
    painter.end();
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            // The box covers pixels 50 to 149, so 150 already counts as outside.
            if (x < 50 || x >= 150 || y < 50 || y >= 150) {
                ASSERT_EQ(picture.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace gs
