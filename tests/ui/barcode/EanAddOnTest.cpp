/*
 * Checks the two-digit and five-digit EAN add-ons from two sides. The encoders' output is compared
 * with module patterns written out by hand, which pins the parity rules, and the symbols are drawn
 * beside an EAN-13 for ZXing to read, which also tests the spacing and the way through
 * BarcodeSymbol::encode. Input that is not the right number of digits must throw
 * std::invalid_argument.
 */
#include "ui/barcode/EanAddOn.h"

#include "BarcodeReading.h"
#include "ui/barcode/BarcodeSymbol.h"

#include <QPainter>

#include <ZXing/GTIN.h>

#include <gtest/gtest.h>

namespace gs {
namespace {

// Writes a bar as 1 and a space as 0, so a failed comparison prints two patterns that can be read
// against each other.
std::string modulesText(const std::vector<bool>& modules) {
    std::string text;
    for (bool bar : modules) text += bar ? '1' : '0';
    return text;
}

// The published add-on encoding, written out: start guard 1011, digit patterns from the L (odd) and
// G (even) tables, 01 between digits.
TEST(EanAddOn, EncodesModuleByModuleWithTheParityOfTheValueOrChecksum) {
    struct Case {
        const char* digits;
        const char* modules;
    };
    // The four rows cover the four remainders of the value divided by 4, one for each parity pair.
    // A pattern is 4 + 7 + 2 + 7 = 20 modules long.
    const std::vector<Case> ean2{
        {"12", "1011"
               "0011001"
               "01"
               "0010011"}, // 12 mod 4 = 0: LL
        {"01", "1011"
               "0001101"
               "01"
               "0110011"}, // 1: LG
        {"34", "1011"
               "0100001"
               "01"
               "0100011"}, // 34 mod 4 = 2: GL
        {"99", "1011"
               "0010111"
               "01"
               "0010111"}, // 3: GG
    };
    for (const Case& c : ean2) EXPECT_EQ(modulesText(encodeEan2(QString::fromLatin1(c.digits))), c.modules) << c.digits;

    // The first, third and fifth digits weigh 3, the second and fourth 9, and the last digit of
    // the sum is the checksum that picks the parities. For 52495 that is GLGLL, so the two 5s look
    // different: 0111001 from the G table at the start, 0110001 from the L table at the end. A
    // pattern is 4 + 5 × 7 + 4 × 2 = 47 modules long.
    const std::vector<Case> ean5{
        // 3 × (5 + 4 + 5) + 9 × (2 + 9) = 141: checksum 1, GLGLL.
        {"52495", "1011"
                  "0111001"
                  "01"
                  "0010011"
                  "01"
                  "0011101"
                  "01"
                  "0001011"
                  "01"
                  "0110001"},
        // Checksum 0: GGLLL.
        {"00000", "1011"
                  "0100111"
                  "01"
                  "0100111"
                  "01"
                  "0001101"
                  "01"
                  "0001101"
                  "01"
                  "0001101"},
        // 3 × 8 + 9 × 12 = 132: checksum 2, GLLGL.
        {"24680", "1011"
                  "0011011"
                  "01"
                  "0100011"
                  "01"
                  "0101111"
                  "01"
                  "0001001"
                  "01"
                  "0001101"},
        // 3 × 3 + 9 × 2 = 27: checksum 7, LGLGL.
        {"11111", "1011"
                  "0011001"
                  "01"
                  "0110011"
                  "01"
                  "0011001"
                  "01"
                  "0110011"
                  "01"
                  "0011001"},
    };
    for (const Case& c : ean5) EXPECT_EQ(modulesText(encodeEan5(QString::fromLatin1(c.digits))), c.modules) << c.digits;
}

TEST(EanAddOn, RefusesAnythingButTheRightNumberOfDigits) {
    // The last value is two Arabic-Indic digits. QChar::isDigit accepts them, so a check built on
    // it would let them through; they are also why this loop reads its strings as UTF-8.
    for (const char* bad : {"", "1", "123", "1a", "٠١"})
        EXPECT_THROW(encodeEan2(QString::fromUtf8(bad)), std::invalid_argument) << bad;
    // The last two values are five characters long, so counting characters is not enough to refuse
    // them.
    for (const char* bad : {"1234", "123456", "12 45", "-1234"})
        EXPECT_THROW(encodeEan5(QString::fromLatin1(bad)), std::invalid_argument) << bad;
}

// An EAN-13 with the add-on drawn beside it, 9 modules apart, at 3 pixels a module.
QImage withAddOn(const QString& ean13, const QString& addOnType, const QString& addOn) {
    const BarcodeSymbol main = BarcodeSymbol::encode(ean13, QStringLiteral("ean13"));
    const BarcodeSymbol extra = BarcodeSymbol::encode(addOn, addOnType);
    // The add-on's first bar sits 9 modules after the main code's last bar; its own quiet zone is 10.
    int lastBar = main.columns - 1;
    while (!main.at(lastBar, 0)) --lastBar;
    // The column where the add-on's own quiet zone starts. With 11 light modules on each side of
    // the EAN-13 its last bar is in column 105, so this is 105 + 1 + 9 - 10 = 105. The add-on's
    // first bar then falls in column 115, leaving columns 106 to 114 light between the two.
    const int mainBarsEnd = lastBar + 1 + 9 - 10;
    const int columns = mainBarsEnd + extra.columns;
    // A whole number of pixels per module keeps all bar widths exact, with nothing rounded.
    const int scale = 3;
    QImage picture(columns * scale, 120, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // No tiles: the add-on's quiet zone overlaps the main code's, and the picture is white already.
    main.paint(painter, QRectF(0, 0, main.columns * scale, picture.height()), Qt::transparent);
    extra.paint(painter, QRectF(mainBarsEnd * scale, 0, extra.columns * scale, picture.height()), Qt::transparent);
    return picture;
}

TEST(EanAddOn, ReadsBackBesideAnEan13) {
    // Values such as 03 and 00000 show that leading zeros survive, which is why the results are
    // compared as text and not as numbers.
    for (const auto& [type, value] : std::vector<std::pair<QString, QString>>{
             {"ean2", "12"}, {"ean2", "03"}, {"ean2", "99"}, {"ean5", "52495"}, {"ean5", "00000"}, {"ean5", "90000"}}) {
        SCOPED_TRACE(value.toStdString());
        ZXing::DecodeHints hints;
        // With Require the reader rejects an EAN-13 that has no readable add-on, so a valid result
        // already means that both symbols were found.
        hints.setFormats(ZXing::BarcodeFormat::EAN13).setEanAddOnSymbol(ZXing::EanAddOnSymbol::Require);
        const ZXing::Result result = test::readBarcode(withAddOn("4006381333931", type, value), hints);
        ASSERT_TRUE(result.isValid());
        EXPECT_EQ(ZXing::GTIN::EanAddOn(result), value.toStdString());
    }
}

} // namespace
} // namespace gs
