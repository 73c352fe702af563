/*
 * Checks how a requested width becomes a font: a condensed look comes from a registered face that
 * has it, not from squeezed glyphs. Faces are made in memory from Manrope with a changed name and
 * width class and registered with Qt. The resulting fonts are then examined through their stretch,
 * the OS/2 table of the face that draws, and the length of a sample text.
 */
#include "support/BrandingTestSupport.h"

#include "branding/tools/FontsLoader.h"
#include "branding/tools/TextStyleFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>
#include <QtEndian>

#include <gtest/gtest.h>

namespace gs {
namespace {

// Manrope ships normal widths only. A copy renamed (seven letters each, as the names are replaced in place)
// and marked with another OS/2 width class stands in for a real condensed or expanded face.
QByteArray manropeFace(const QByteArray& family, const QByteArray& style, quint16 widthClass) {
    QByteArray bytes = test::packagedBytes(QStringLiteral("assets/fonts/Manrope/Manrope-Regular.ttf"));
    const auto rename = [&bytes](const QByteArray& from, const QByteArray& to) {
        QByteArray wideFrom, wideTo; // the name table's UTF-16 records
        for (int i = 0; i < from.size(); ++i) {
            // UTF-16 big-endian holds a Latin letter as a zero byte followed by the letter, so M
            // becomes 00 4D.
            wideFrom += QByteArray(1, '\0') + from[i];
            wideTo += QByteArray(1, '\0') + to[i];
        }
        // Both encodings of the name are replaced. Equal lengths leave the table offsets valid,
        // which the search for OS/2 below relies on.
        bytes.replace(wideFrom, wideTo).replace(from, to);
    };
    rename("Manrope", family);
    rename("Regular", style);
    // The font header has the table count at byte 4 and the table records from byte 12, 16 bytes
    // each. A record begins with a four-letter tag and has the table's offset at its byte 8.
    const int tables = qFromBigEndian<quint16>(bytes.constData() + 4);
    for (int t = 0; t < tables; ++t) {
        const char* record = bytes.constData() + 12 + 16 * t;
        if (QByteArray(record, 4) != "OS/2") continue;
        // The width class is the two-byte field at offset 6 of OS/2; 5 means normal and 3
        // condensed.
        qToBigEndian<quint16>(widthClass, bytes.data() + qFromBigEndian<quint32>(record + 8) + 6);
    }
    return bytes;
}

// Reads the width class of the face that Qt resolved, which can differ from the stretch the font
// asks for.
int rawStretch(const QFont& font) {
    const QByteArray os2 = QRawFont::fromFont(font).fontTable("OS/2");
    return qFromBigEndian<quint16>(os2.constData() + 6);
}

class TextStyleFontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Registration is process-wide: families of this test's own.
        QFontDatabase::addApplicationFontFromData(manropeFace("TsfNorm", "Regular", 5));
        QFontDatabase::addApplicationFontFromData(manropeFace("TsfCond", "Regular", 5));
        QFontDatabase::addApplicationFontFromData(manropeFace("TsfCond", "Condens", 3));
    }
    static qreal advance(const QFont& font) {
        return QFontMetricsF(font).horizontalAdvance(QStringLiteral("Ёлка 250"));
    }
};

TEST_F(TextStyleFontTest, AWidthIsAppliedOnlyThroughARealFaceOfThatWidth) {
    // QFont::Condensed is 75 and Unstretched 100, and the nearer face wins: 80 is 5 away from 75,
    // and 95 is 5 away from 100. TsfNorm has the normal face alone, so 50 and 150 both stay at
    // 100.
    const struct {
        const char* family;
        double wdth;
        int stretch;    // QFont::stretch()
        int widthClass; // of the face that draws
    } cases[] = {
        {"TsfNorm", 50, QFont::Unstretched, 5}, {"TsfNorm", 150, QFont::Unstretched, 5},
        {"TsfCond", 50, QFont::Condensed, 3},   {"TsfCond", 80, QFont::Condensed, 3},
        {"TsfCond", 95, QFont::Unstretched, 5}, {"TsfCond", 100, QFont::Unstretched, 5},
    };
    for (const auto& c : cases) {
        const QString family = QString::fromLatin1(c.family);
        const QFont plain = textStyleFont(TextStyle::make(family, 20, std::nullopt, 1, 400, 100));
        const QFont font = textStyleFont(TextStyle::make(family, 20, std::nullopt, 1, 400, c.wdth));
        EXPECT_EQ(font.stretch(), c.stretch) << c.family << " " << c.wdth;
        EXPECT_EQ(rawStretch(font), c.widthClass) << c.family << " " << c.wdth;
        // The stand-in faces share their glyphs, so a synthetic squeeze would show as a shorter text.
        EXPECT_DOUBLE_EQ(advance(font), advance(plain)) << c.family << " " << c.wdth;
    }
}

TEST_F(TextStyleFontTest, AFamilyWithoutRegisteredFacesKeepsTheNormalWidth) {
    EXPECT_EQ(nearestFontStretch(QStringLiteral("TsfNever"), 50), QFont::Unstretched);
}

TEST_F(TextStyleFontTest, FacesRegisteredLaterAreFoundThoughEarlierAnswersAreRemembered) {
    const QString family = QStringLiteral("TsfLate");
    // With no faces known, the width is normal and the weight comes back as asked, 300. After
    // registerFamily the same questions must get new answers; both faces are made from
    // Manrope-Regular, hence the weight 400.
    EXPECT_EQ(nearestFontStretch(family, 50), QFont::Unstretched);
    EXPECT_EQ(nearestFontWeight(family, 300), 300);
    FontsLoader::registerFamily(family, {manropeFace("TsfLate", "Regular", 5), manropeFace("TsfLate", "Condens", 3)});
    EXPECT_EQ(nearestFontStretch(family, 50), QFont::Condensed);
    EXPECT_EQ(nearestFontWeight(family, 300), QFont::Normal);
}

} // namespace
} // namespace gs
