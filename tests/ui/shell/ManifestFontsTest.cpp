/*
 * Registers the fonts named in the packaged manifest and checks that Roboto can really be used,
 * then that a manifest which cannot be loaded gives no families and a log entry.
 */
#include "ui/shell/ManifestFonts.h"

#include "support/BrandingTestSupport.h"
#include "support/TestServices.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace gs {
namespace {

TEST(ManifestFonts, TheToastsRobotoIsPackagedSoItsTextNeverFallsBack) {
    test::TestServices services(true);
    EXPECT_EQ(registerManifestFonts(), QStringList{"Roboto"});
    QFont toast(QStringLiteral("Roboto"));
    toast.setPixelSize(16);
    // QFontInfo tells which font was actually matched, whereas QFont would only repeat the
    // requested name.
    EXPECT_EQ(QFontInfo(toast).family(), "Roboto");
    EXPECT_TRUE(QFontDatabase::styles("Roboto").size() >= 2);
}

TEST(ManifestFonts, ABrokenManifestIsLoggedAndSkipped) {
    test::TestServices services(true);
    test::FixtureAssets assets(services.registry());
    // Well-formed JSON naming a font file that this test does not write.
    assets.write("FontManifest.json", R"([{"family": "Broken", "fonts": [{"asset": "assets/fonts/none.ttf"}]}])");
    EXPECT_TRUE(registerManifestFonts().isEmpty());
    EXPECT_TRUE(services.log().contains("Font manifest not loaded"));
    // Not JSON at all: the parser's failure must end in an empty list too.
    assets.write("FontManifest.json", "[[[[");
    EXPECT_TRUE(registerManifestFonts().isEmpty());
}

} // namespace
} // namespace gs
