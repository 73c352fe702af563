/*
 * Checks that the files shipped with the program fit together: pictures decode, fonts resolve and
 * translations match the built-in texts. The fixture reads the packaged build config and then
 * initialises the assets, and the tests take their expectations largely from that config, so a new
 * link or text style in it is covered without a change here. The translation test instead compares
 * the packaged file with the texts compiled into the program.
 */
#include "support/BrandingTestSupport.h"

#include "branding/services/DesignHelpers.h"
#include "branding/services/ServiceAssets.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "branding/tools/FontsLoader.h"
#include "branding/tools/TextStyleFont.h"
#include "branding/translate/AppTranslates.h"
#include "support/TestServices.h"
#include "support/translator/TranslatorService.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace gs {
namespace {

// The program's own packaged files, as start-up reads them.
class PackagedAssetsTest : public ::testing::Test {
protected:
    // Being a member, it is built before SetUp runs, which already looks up services.
    test::TestServices services{true};

    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body, so no test goes on
        // with a config that wasn't read.
        ASSERT_TRUE(test::await(service<ServiceLumoraBuildConfig>()->initFromFile()));
        test::await(service<ServiceAssets>()->init());
    }
    const BuildConfig& buildConfig() { return service<ServiceLumoraBuildConfig>()->getBuildConfig(); }
};

// Decodes the bytes instead of only looking for the file, so empty or broken content fails too.
// The suffix picks the decoder and is matched case-sensitively.
bool loads(const QString& path) {
    const QByteArray bytes = test::packagedBytes(path);
    if (path.endsWith(QLatin1String(".svg"))) return QSvgRenderer(bytes).isValid();
    return !QImage::fromData(bytes).isNull();
}

TEST_F(PackagedAssetsTest, EveryPictureTheProgramNamesIsPackagedAndLoads) {
    QStringList paths{
        QStringLiteral("assets/images/profile_male.svg"), QStringLiteral("assets/images/dish_stub.svg"),
        QStringLiteral("assets/icons/settings.32.svg"),   QStringLiteral("assets/icons/close.32.svg"),
        QStringLiteral("assets/icons/promo_done.svg"),    QStringLiteral("assets/basic/image_promo.png"),
        QStringLiteral("assets/classic/image_promo.png"), QStringLiteral("assets/modern/image_promo.png")};
    // Pictures the build config's design config names by link.
    const DesignConfig& design = buildConfig().generalConfig.config;
    // These links are optional, and absent ones are skipped. Only the part after the last slash
    // counts: a link ending in "/a/pic.svg" is looked for as "assets/images/pic.svg".
    for (const auto& link :
         {design.preloader_file, design.avatar_placeholder_female, design.avatar_placeholder_male,
          design.avatar_placeholder_neutral, design.dish_placeholder, design.promotion_banner_placeholder})
        if (link) paths << QStringLiteral("assets/images/") + link->section(QLatin1Char('/'), -1);
    for (const QString& path : paths) EXPECT_TRUE(loads(path)) << path.toStdString();

    // The loads above go by path and never ask ServiceAssets, so its aliases need their own check.
    for (const char* alias : {"profile_male", "dish_stub", "icon_settings", "icon_close", "icon_promo_done",
                              "promo_basic", "promo_classic", "promo_modern"})
        EXPECT_TRUE(service<ServiceAssets>()->isAssetExists(QString::fromLatin1(alias))) << alias;
}

TEST_F(PackagedAssetsTest, TheBuildConfigGivesADarkClassicDesign) {
    EXPECT_TRUE(currentDesignConfig().isClassic());
    EXPECT_TRUE(isDark());
    EXPECT_TRUE(currentDesignConfig().isDefaultUpperCase());
}

TEST_F(PackagedAssetsTest, EveryFamilyOfTheBuildConfigIsRegisteredAndDraws) {
    const QStringList families = FontsLoader()._extractFontFamilies(buildConfig());
    // The list comparison is ordered, so the families must also come out in this sequence.
    EXPECT_EQ(families, (QStringList{QStringLiteral("Manrope"), QStringLiteral("PT Serif")}));
    for (const QString& family : families) {
        EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString();
        // The built-in texts are Russian, so a family without Cyrillic would have its letters
        // drawn from some other font.
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic)) << family.toStdString();
    }
    // Every style of every design type resolves to its own family, at a weight it names or the nearest
    // shipped.
    const Json general = buildConfig().generalConfig.config.toJson();
    for (const char* type : {"design_config_basic", "design_config_classic", "design_config_modern"}) {
        // Walks all three design types, not just the active one, so a bad style in an unused
        // design fails as well.
        for (const auto& [key, value] : general[type].items()) {
            const TextStyle style = TextStyle::fromJson(value);
            // QFontInfo describes the font that was really matched, not the one asked for, so a
            // missing family shows up under its substitute's name.
            const QFontInfo info(textStyleFont(style));
            EXPECT_EQ(info.family(), style.fontFamily) << type << "." << key;
            // A style without a weight axis is checked for its family only.
            if (const auto wght = style.axis(QStringLiteral("wght"))) {
                EXPECT_EQ(info.weight(), static_cast<int>(*wght)) << type << "." << key;
            }
        }
    }
}

TEST_F(PackagedAssetsTest, TheTranslationFileCarriesEveryBuiltInTextAndItsEnglishWithTheSamePlaceholders) {
    const ReadTranslateFileResult result = test::await(TranslatorService().readTranslate());
    // Rows are matched to built-in texts by position, so equal sizes must hold before the loop
    // indexes both; the key check then proves that the order agrees.
    ASSERT_EQ(result.rows.size(), AppTranslates::values().size());
    for (size_t i = 0; i < result.rows.size(); ++i) {
        const auto value = AppTranslates::values()[i];
        const std::string key = AppTranslates::key(value).toStdString();
        EXPECT_EQ(result.rows[i].key, AppTranslates::key(value));
        // Both entries are bound by index just below, so a row with fewer texts must stop the test
        // here. Russian comes first, English second.
        ASSERT_EQ(result.rows[i].texts.size(), 2u) << key;
        const auto& [ru, russian] = result.rows[i].texts[0];
        const auto& [en, english] = result.rows[i].texts[1];
        EXPECT_EQ(ru, QStringLiteral("ru"));
        EXPECT_EQ(russian, AppTranslates::builtIn(value)) << key;
        EXPECT_EQ(en, QStringLiteral("en"));
        EXPECT_FALSE(english.isEmpty()) << key;
        // Compares only how many "%s" there are, so that both languages take the same number of
        // arguments; their order in the sentence isn't checked.
        EXPECT_EQ(english.count(QStringLiteral("%s")), russian.count(QStringLiteral("%s"))) << key;
    }
}

} // namespace
} // namespace gs
