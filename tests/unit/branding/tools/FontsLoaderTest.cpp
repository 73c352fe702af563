/*
 * Loads the fonts a build config names and checks that they become usable by family name. Families
 * are collected from the config, those covered by FontManifest.json are skipped, and the rest are
 * sought in the assets and then in the documents directory; log lines show which way was taken.
 * Font registration outlives a test, while services, assets and the log are set up anew for each
 * one. Real Manrope files serve as font data under invented family names.
 */
#include "support/BrandingTestSupport.h"

#include "branding/tools/FontsLoader.h"
#include "branding/tools/TextStyleFont.h"
#include "support/TestServices.h"
#include "support/storage/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace gs {
namespace {

QByteArray manrope(const char* weight) {
    return test::packagedBytes(QStringLiteral("assets/fonts/Manrope/Manrope-%1.ttf").arg(QString::fromLatin1(weight)));
}

// Registration is process-wide, so every test names families of its own.
bool isRegistered(const QString& family) {
    return QFontDatabase::hasFamily(family) || !QFont::substitutes(family).isEmpty();
}

// Takes at most four families, as keys has four entries. An empty list still yields an object and
// not null.
BuildConfig configNaming(const QStringList& families) {
    // Each family under a key of its own that the basic type knows.
    const char* keys[] = {"small", "medium", "name", "big"};
    Json type = Json::object();
    for (int k = 0; k < families.size(); ++k) type[keys[k]] = Json{{"font_family", families[k].toStdString()}};
    return BuildConfig::fromJson(test::buildConfigWithDesign(Json{{"design_config_basic", type}}));
}

class FontsLoaderTest : public ::testing::Test {
protected:
    test::TestServices services{true};
    // Declared after services because it is built from their registry, and so it is also destroyed
    // before them.
    test::FixtureAssets assets{services.registry()};

    void SetUp() override {
        assets.write(QStringLiteral("FontManifest.json"), R"([{"family": "PragmaticaNew"}, {"fonts": []}])");
    }
    void writeLocal(const QString& name, const QByteArray& bytes) {
        const QString dir = service<AppPaths>()->documentsDir();
        // The directory may not exist yet. The file is closed, and so flushed, when this helper
        // returns, before the loader reads it. A failed ASSERT leaves only the helper; the calling
        // test runs on.
        QDir().mkpath(dir);
        QFile file(QDir(dir).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(FontsLoaderTest, FindsFamiliesAnywhereInsideAValue) {
    const Json value =
        Json::parse(R"({"small": {"font_family": "A"}, "languages": {"ru": {"big": {"font_family": "B"}}},
                                       "x": [{"font_family": "C"}], "font_family": 3, "other": {"font_family": "A"}})");
    // A comes up twice but is listed once. C sits inside an array and the number 3 isn't a text,
    // so neither is taken.
    EXPECT_EQ(FontsLoader::_findFontFamilies(value), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST_F(FontsLoaderTest, ExtractsFamiliesOnceFromTypesLocalizationsAndBrands) {
    const BuildConfig config = BuildConfig::fromJson(Json::parse(R"({
      "general_config": {"config": {"font_styles": {"small": {"font_family": "Ignored"}},
        "design_config_modern": {"big": {"font_family": "M"}},
        "design_config_basic": {"small": {"font_family": "B"}, "languages": {"ru": {"big": {"font_family": "R"}}}}}},
      "localizations": [{"config": {"design_config_classic": {"name": {"font_family": "M"}}},
                         "brands": [{"config": {"design_config_basic": {"small": {"font_family": "Brand"}}}}]}]})"));
    // Basic comes before modern although the JSON has them the other way round; then follow the
    // localization and its brand. M appears again under classic without a second entry, and
    // font_styles contributes nothing.
    EXPECT_EQ(FontsLoader()._extractFontFamilies(config),
              (QStringList{QStringLiteral("B"), QStringLiteral("R"), QStringLiteral("M"), QStringLiteral("Brand")}));
    EXPECT_TRUE(
        services.log().contains(QStringLiteral("[FontsLoader._extractFontFamilies] Founded fonts {B, R, M, Brand}")));
}

TEST_F(FontsLoaderTest, SkipsManifestFamiliesAndRegistersFromAssetsOrLocalFiles) {
    assets.write(QStringLiteral("assets/fonts/FlAsset-Bold.ttf"), manrope("Bold"));
    // Sorts after the font; registering it would fail the run.
    assets.write(QStringLiteral("assets/fonts/FlAsset-Bold_Italic.ttf"), "not a font");
    // Requests are matched with the file name, not with the name inside the font, which is Manrope
    // here.
    writeLocal(QStringLiteral("FlLocal-Bold.otf"), manrope("Regular"));
    writeLocal(QStringLiteral("FlDotted.b.ttf"), manrope("Regular"));
    writeLocal(QStringLiteral("notes.txt"), "x");

    test::await(FontsLoader().loadFonts(configNaming({QStringLiteral("Pragmatica"), QStringLiteral("FlAsset-Bold"),
                                                      QStringLiteral("FlLocal-Bold"), QStringLiteral("FlDotted")})));

    EXPECT_FALSE(isRegistered(QStringLiteral("Pragmatica")));
    EXPECT_TRUE(services.log().contains(
        QStringLiteral("[FontsLoader.loadFonts] Skip font family Pragmatica from FontManifest")));
    // The first asset in manifest order is used, here the font itself.
    EXPECT_TRUE(isRegistered(QStringLiteral("FlAsset-Bold")));
    // The alias leads to the real Manrope face and not to some fallback font.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("FlAsset-Bold"))).family(), QStringLiteral("Manrope"));
    EXPECT_TRUE(isRegistered(QStringLiteral("FlLocal-Bold")));
    EXPECT_TRUE(services.log().contains(
        QStringLiteral("[FontsLoader.loadFonts] Not found asset for font family FlLocal-Bold trying load in local")));
    EXPECT_TRUE(services.log().contains(QStringLiteral("Found local file for font family FlLocal-Bold.otf")));
    EXPECT_TRUE(services.log().contains(QStringLiteral("Found font FlLocal-Bold.otf files in local dir")));
    // Counts the three files written above, notes.txt included, so it isn't a count of fonts.
    EXPECT_TRUE(services.log().contains(QStringLiteral("Found 3 files in local dir")));
    // The extra dotted part keeps FlDotted.b.ttf from being accepted for FlDotted.
    EXPECT_FALSE(isRegistered(QStringLiteral("FlDotted")));
}

TEST_F(FontsLoaderTest, AFamilyFolderRegistersEveryStaticWeight) {
    for (const char* weight : {"Regular", "SemiBold", "ExtraBold"})
        assets.write(QStringLiteral("assets/fonts/FlWeights/FlWeights-%1.ttf").arg(QString::fromLatin1(weight)),
                     manrope(weight));
    assets.write(QStringLiteral("assets/fonts/FlWeights/OFL.txt"), "licence");

    test::await(FontsLoader().loadFonts(configNaming({QStringLiteral("FlWeights")})));

    // Faces exist at 400, 600 and 800, and the nearest is chosen: 420 is 20 from 400, 560 is 40
    // from 600, 760 is 40 from 800. Requests beyond the ends, 100 and 950, stop at the outermost
    // face.
    const struct {
        double wght;
        int weight;
    } cases[] = {{100, 400}, {420, 400}, {560, 600}, {760, 800}, {950, 800}};
    for (const auto& c : cases) {
        EXPECT_EQ(nearestFontWeight(QStringLiteral("FlWeights"), c.wght), c.weight) << c.wght;
        TextStyle style = TextStyle::make(QStringLiteral("FlWeights"), 20, 0.4, 1, c.wght, 80);
        const QFont font = textStyleFont(style);
        EXPECT_EQ(font.weight(), c.weight);
        EXPECT_EQ(font.stretch(), QFont::Unstretched); // Manrope has no condensed face
        EXPECT_EQ(font.pixelSize(), 20);
        EXPECT_NEAR(font.letterSpacing(), 0.4, 1.0 / 64); // QFont keeps 1/64 pixel steps
        // QFontInfo describes the font that was really found, so this fails if the weight is
        // merely requested.
        EXPECT_EQ(QFontInfo(font).weight(), c.weight) << c.wght;
    }
}

TEST_F(FontsLoaderTest, AMissingManifestEndsTheRun) {
    // New services and assets, without the manifest that SetUp wrote to the fixture's own.
    test::TestServices fresh(true);
    test::FixtureAssets files(fresh.registry());
    EXPECT_THROW(test::await(FontsLoader().loadFonts(configNaming({QStringLiteral("FlNever")}))), std::exception);
}

TEST_F(FontsLoaderTest, NoFamiliesRegistersNothing) {
    // A config without families is a normal run: it completes without an exception or a failed
    // asset lookup.
    test::await(FontsLoader().loadFonts(BuildConfig::fromJson(Json::object())));
    EXPECT_TRUE(services.log().contains(QStringLiteral("Founded fonts {}")));
    EXPECT_FALSE(services.log().contains(QStringLiteral("Not found asset")));
}

} // namespace
} // namespace gs
