/*
 * Checks how ServiceLumoraDesign builds the current design config and how free helpers such as
 * configSwitch, textSwitch and isBasic read it. A rebuild takes the stored build config and the
 * setter overrides, settles type and theme, and layers presets, members, "ru" replacements and the
 * top-level style maps. Tests push JSON in with applyDesign and read the result back through the
 * helpers or as JSON. The state lives in the fixture's services: a later applyDesign replaces the
 * earlier design, while overrides stay until they are cleared.
 */
#include "support/BrandingTestSupport.h"

#include "branding/services/DesignHelpers.h"
#include "branding/services/ServiceLumoraDebug.h"
#include "branding/services/ServiceLumoraDesign.h"
#include "branding/services/UninitializedValueError.h"
#include "support/TestServices.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/events/ToolsEventBus.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// The three differ in size and family, so the family alone tells which layer a style came from.
const char* kStyleA = R"({"size": 11, "font_family": "A"})";
const char* kStyleB = R"({"size": 12, "font_family": "B"})";
const char* kStyleC = R"({"size": 13, "font_family": "C"})";

// googletest builds a new fixture object for each test, so each one starts with its own services
// and the default design.
class DesignServiceTest : public ::testing::Test {
protected:
    test::TestServices services{true};

    std::shared_ptr<ServiceLumoraDesign> design() { return service<ServiceLumoraDesign>(); }
    // Wraps the design JSON in a build config and applies it. An error in the rebuild is thrown
    // out of here, which ARebuildThatFailsKeepsTheCurrentConfig relies on.
    void applyDesign(const char* designConfig) {
        test::applyBuildConfig(test::buildConfigWithDesign(Json::parse(designConfig)));
    }
    // The other two arms return 0, fully transparent, so a test that runs under the wrong design
    // type fails instead of comparing some other colour.
    QRgb basicGeneral() {
        return configSwitch([](const DesignConfigBasic& b) { return b.colorGeneralFF1E1E.rgba(); },
                            [](const DesignConfigClassic&) { return 0u; },
                            [](const DesignConfigModern&) { return 0u; });
    }
};

TEST_F(DesignServiceTest, StartsWithTheDefaultDesignConfig) {
    // The default config sets only the preset and leaves its three sections empty, so the colour
    // read below has to equal the full record's own default.
    EXPECT_EQ(design()->designConfig().toJson(),
              Json::parse(R"({"design_config_basic": {}, "design_config_classic": {}, "design_config_modern": {},
                              "preset": "basic"})"));
    EXPECT_TRUE(isBasic());
    EXPECT_TRUE(isLight());
    EXPECT_EQ(dividerSize(), 1.0);
    EXPECT_EQ(basicGeneral(), DesignConfigBasic().colorGeneralFF1E1E.rgba());
}

TEST_F(DesignServiceTest, TheLoggedDesignConfigKeepsItsPasswordMasked) {
    applyDesign(R"({"preset": "basic", "click_house_user_name": "stats", "click_house_password": "ch-SECRET-1"})");
    const QString logged = services.log().lines.join('\n');
    EXPECT_FALSE(logged.contains("ch-SECRET-1"));
    // The key must still be there with asterisks as its value, which shows that the entry was
    // masked and not just dropped.
    EXPECT_TRUE(logged.contains("\"click_house_password\":\"******\""));
    EXPECT_EQ(design()->designConfig().click_house_password, "ch-SECRET-1"); // only the log is masked
}

TEST_F(DesignServiceTest, ThemeFollowsTheDesignTypeUnlessConfigured) {
    // The divider follows the type alone: classic keeps 1.5 when its theme is set to light. The
    // theme is color_theme if given; otherwise classic is dark and the others light. "Modern" with
    // a capital is no known preset and counts as basic, which its divider of 1.0 shows.
    const struct {
        const char* design;
        ColorTheme theme;
        double divider;
    } cases[] = {
        {R"({"preset": "modern"})", ColorTheme::light, 2.0},
        {R"({"preset": "classic"})", ColorTheme::dark, 1.5},
        {R"({"preset": "basic"})", ColorTheme::light, 1.0},
        {R"({"preset": "classic", "color_theme": "light"})", ColorTheme::light, 1.5},
        {R"({"preset": "Modern"})", ColorTheme::light, 1.0},
    };
    for (const auto& c : cases) {
        applyDesign(c.design);
        EXPECT_EQ(getColorTheme(), c.theme) << c.design;
        EXPECT_EQ(isDark(), c.theme == ColorTheme::dark) << c.design;
        EXPECT_EQ(dividerSize(), c.divider) << c.design;
    }
    applyDesign(R"({"preset": "modern"})");
    // The expected value is the light preset laid over the record's own defaults, which is what a
    // rebuild without further settings must come to.
    EXPECT_EQ(design()->designConfig().design_config_modern->toJson(),
              DesignConfigModern::fromOptional(DesignConfigModernOptional::light(), DesignConfigModern()).toJson());
    applyDesign(R"({"preset": "classic"})");
    // F8F8F8 is this field's value in the dark theme; in light it is 0xFF080808, as the next test
    // shows. The other arms return an invalid QColor, so a wrong type fails.
    EXPECT_EQ(configSwitch([](const DesignConfigBasic&) { return QColor(); },
                           [](const DesignConfigClassic& c) { return c.colorBasicF8F8F8; },
                           [](const DesignConfigModern&) { return QColor(); }),
              QColor::fromRgba(0xFFF8F8F8));
}

TEST_F(DesignServiceTest, OverridesComeBeforeTheBuildConfig) {
    applyDesign(R"({"preset": "basic", "color_theme": "dark"})");
    design()->setDesignConfigColor(QStringLiteral("light"));
    EXPECT_TRUE(isLight());
    // The sections of the other design types follow the theme too: classic has its light value
    // although basic is current.
    EXPECT_EQ(design()->designConfig().design_config_classic->colorBasicF8F8F8->rgba(), 0xFF080808u);

    design()->setDesignConfigType(QStringLiteral("modern"));
    EXPECT_TRUE(isModern());
    // Clearing both overrides brings back what the build config said, basic and dark, without
    // applying it again.
    design()->setDesignConfigType(std::nullopt);
    design()->setDesignConfigColor(std::nullopt);
    EXPECT_TRUE(isBasic());
    EXPECT_TRUE(isDark());
}

TEST_F(DesignServiceTest, OnlyTheSettersPostDesignUpdates) {
    // Declared before the subscription, whose handler holds a reference to it, so that it is
    // destroyed after it.
    int updates = 0;
    auto subscription =
        service<ToolsEventBus>()->subscribe<EventDesignUpdate>([&](const EventDesignUpdate&) { ++updates; });
    applyDesign(R"({"preset": "classic"})");
    EXPECT_EQ(updates, 0);
    // Two setter calls post one event each; the rebuild by applyDesign before them leaves the
    // count at 0.
    design()->setDesignConfigType(QStringLiteral("basic"));
    design()->setDesignConfigColor(QStringLiteral("dark"));
    EXPECT_EQ(updates, 2);
}

TEST_F(DesignServiceTest, AMemberOfTheTypeKeepsThePresetForTheRest) {
    applyDesign(R"({"design_config_basic": {"general": "#ff123456"}})");
    const DesignConfigBasic basic = configSwitch([](const DesignConfigBasic& b) { return b; },
                                                 [](const DesignConfigClassic&) { return DesignConfigBasic(); },
                                                 [](const DesignConfigModern&) { return DesignConfigBasic(); });
    EXPECT_EQ(basic.colorGeneralFF1E1E.rgba(), 0xFF123456u);
    // Builds the whole expected record, the light preset plus the one changed colour, so that a
    // change to another field would show in the JSON.
    DesignConfigBasic expected =
        DesignConfigBasic::fromOptional(DesignConfigBasicOptional::light(), DesignConfigBasic());
    expected.colorGeneralFF1E1E = QColor::fromRgba(0xFF123456);
    EXPECT_EQ(basic.toJson(), expected.toJson());
}

TEST_F(DesignServiceTest, TextStylePriorityChain) {
    // Reads the family from whichever type is current, since the cases switch between basic and
    // modern.
    const auto small = [] {
        return configSwitch([](const DesignConfigBasic& b) { return b.styleSmall12.fontFamily; },
                            [](const DesignConfigClassic& c) { return c.styleSmall12.fontFamily; },
                            [](const DesignConfigModern& m) { return m.styleSmall12.fontFamily; });
    };
    // Held as std::string because two plain character pointers or literals cannot be joined with
    // +.
    const std::string a = kStyleA, b = kStyleB, c = kStyleC;
    const struct {
        std::string design;
        const char* family;
    } cases[] = {
        // member over preset
        {R"({"design_config_basic": {"small": )" + b + "}}", "B"},
        // "ru" language over member
        {R"({"design_config_basic": {"small": )" + b + R"(, "languages": {"ru": {"small": )" + a + "}}}}", "A"},
        // font styles over the "ru" language, current type only
        {R"({"font_styles": {"small": )" + c + R"(}, "design_config_basic": {"languages": {"ru": {"small": )" + a +
             "}}}}",
         "C"},
        {R"({"preset": "modern", "font_styles": {"small": )" + c + R"(}, "design_config_basic": {"small": )" + b + "}}",
         "C"},
        // other languages are ignored
        {R"({"design_config_basic": {"languages": {"en": {"small": )" + a + "}}}}", "Pragmatica"},
    };
    for (const auto& test : cases) {
        applyDesign(test.design.c_str());
        EXPECT_EQ(small(), QString::fromLatin1(test.family)) << test.design;
    }
    // Font styles leave the other design types alone.
    applyDesign(
        (R"({"preset": "modern", "font_styles": {"small": )" + c + R"(}, "design_config_basic": {"small": )" + b + "}}")
            .c_str());
    EXPECT_EQ(design()->designConfig().design_config_basic->styleSmall12->fontFamily, QStringLiteral("B"));
    EXPECT_TRUE(services.log().contains(QStringLiteral("languageCode[ru]")));
}

TEST_F(DesignServiceTest, LanguageReplacementsAreLogged) {
    // The member gives B and the "ru" entry gives A for the same key, so the language step has a
    // value to replace and logs it.
    applyDesign((R"({"design_config_basic": {"small": )" + std::string(kStyleB) +
                 R"(, "languages": {"ru": {"small": )" + kStyleA + "}}}}")
                    .c_str());
    EXPECT_TRUE(
        services.log().contains(QStringLiteral("[ServiceLumoraDesign.applyLanguage] Замена key[small]     [{")));
    EXPECT_TRUE(services.log().contains(QStringLiteral("[ServiceLumoraDesign.onBuildConfigUpdate] результат {")));
}

TEST_F(DesignServiceTest, ColorStylesOverrideOnlyKeysOfTheCurrentType) {
    // Basic has no colour under dark_2, so the entry changes nothing and the section equals the
    // plain light preset.
    applyDesign(R"({"preset": "basic", "color_styles": {"dark_2": "#ff010203"}})");
    EXPECT_EQ(design()->designConfig().design_config_basic->toJson(),
              DesignConfigBasic::fromOptional(DesignConfigBasicOptional::light(), DesignConfigBasic()).toJson());
    // Classic does have dark_2, held in colorDark686868. The general key exists in basic as well,
    // yet only classic, the current type, takes 0xFF040506; basic keeps 0xFFFF1E1E.
    applyDesign(R"({"preset": "classic", "color_styles": {"dark_2": "#ff010203", "general": "#ff040506"}})");
    const auto classic = *design()->designConfig().design_config_classic;
    EXPECT_EQ(classic.colorDark686868->rgba(), 0xFF010203u);
    EXPECT_EQ(classic.colorGeneralD1B155->rgba(), 0xFF040506u);
    EXPECT_EQ(design()->designConfig().design_config_basic->colorGeneralFF1E1E->rgba(), 0xFFFF1E1Eu);
}

TEST_F(DesignServiceTest, TheDefaultConfigSwitchLeavesTheBuildConfigOut) {
    // Switched on before the build config is applied, so that the rebuild already leaves out both
    // the classic preset and the changed colour.
    service<ServiceLumoraDebug>()->setUseDefaultConfig(true);
    applyDesign(R"({"preset": "classic", "design_config_basic": {"general": "#ff123456"}})");
    EXPECT_TRUE(isBasic());
    EXPECT_TRUE(isLight());
    EXPECT_EQ(basicGeneral(), 0xFFFF1E1Eu);
    // A setter override still counts while the switch is on.
    design()->setDesignConfigType(QStringLiteral("modern"));
    EXPECT_TRUE(isModern());
}

TEST_F(DesignServiceTest, ARebuildThatFailsKeepsTheCurrentConfig) {
    // No build config has been stored yet, so the rebuild has nothing to read and throws.
    EXPECT_THROW(design()->onBuildConfigUpdate(), UninitializedValueError);
    EXPECT_TRUE(design()->designConfig() == ServiceLumoraDesign::defaultDesignConfig());
    applyDesign(R"({"preset": "modern"})");
    // A copy to compare with after the failing rebuild: the current config may be replaced only
    // once the new one is complete.
    const Json before = design()->designConfig().toJson();
    // A style put in place of a colour by the "ru" replacements reads only once merged.
    EXPECT_THROW(applyDesign(R"({"design_config_basic": {"languages": {"ru": {"general": {"font_family": "X"}}}}})"),
                 JsonError);
    EXPECT_EQ(design()->designConfig().toJson(), before);
}

TEST_F(DesignServiceTest, MergeMapsLetsTheFirstObjectDecideEachTopLevelKey) {
    // Values are taken whole, not merged deeper: a keeps {"x": 1} and y is lost. A null counts as
    // present, so b stays null and the later 4 is not used. The empty object decides nothing, and
    // d comes from the last object because no earlier one has it.
    const Json merged = ServiceLumoraDesign::_mergeMaps({Json::parse(R"({"a": {"x": 1}})"), Json::object(),
                                                         Json::parse(R"({"a": {"y": 2}, "b": null, "c": 3})"),
                                                         Json::parse(R"({"b": 4, "d": 5})")});
    EXPECT_EQ(merged, Json::parse(R"({"a": {"x": 1}, "b": null, "c": 3, "d": 5})"));
}

TEST_F(DesignServiceTest, TextSwitchScalesTheSizeByTheFontFactor) {
    service<ServiceDisplayScale>()->init(QSizeF(2048, 1536), 1);
    const double f = service<ServiceDisplayScale>()->fontFactor();
    // With a factor of 1 the checks below would pass without any scaling, so the test ends here in
    // that case.
    ASSERT_NE(f, 1.0);
    const TextStyle big = textSwitch([](const DesignConfigBasic& b) { return b.styleBasic60; },
                                     [](const DesignConfigClassic& c) { return c.styleBasic60; },
                                     [](const DesignConfigModern& m) { return m.styleBasic60; });
    EXPECT_DOUBLE_EQ(*big.fontSize, 60 * f);
    // A style without a size falls back to 28 before the factor is applied.
    const TextStyle unsized = textSwitch([](const DesignConfigBasic&) { return TextStyle{}; },
                                         [](const DesignConfigClassic&) { return TextStyle{}; },
                                         [](const DesignConfigModern&) { return TextStyle{}; });
    EXPECT_DOUBLE_EQ(*unsized.fontSize, 28 * f);
}

TEST_F(DesignServiceTest, GuestTextSwitchAlsoTakesTheLargeTextFactorAndTextSwitchDoesNot) {
    service<ServiceDisplayScale>()->init(QSizeF(2048, 1536), 1);
    service<ServiceDisplayScale>()->setTextScale(1.4);
    const double f = service<ServiceDisplayScale>()->fontFactor();
    // Both switches get the same builders, so their results, 14 * f * 1.4 and 14 * f, can differ
    // only by the large text factor.
    const auto basic = [](const DesignConfigBasic& b) { return b.styleSmall14; };
    const auto classic = [](const DesignConfigClassic& c) { return c.styleSmall14; };
    const auto modern = [](const DesignConfigModern& m) { return m.styleSmall14; };
    EXPECT_DOUBLE_EQ(*guestTextSwitch(basic, classic, modern).fontSize, 14 * f * 1.4);
    EXPECT_DOUBLE_EQ(*textSwitch(basic, classic, modern).fontSize, 14 * f);
    EXPECT_DOUBLE_EQ(*guestTextStyle(TextStyle{}).fontSize, 28 * f * 1.4);
}

TEST_F(DesignServiceTest, OnlyBuildersRunForTheirDesignTypeOnly) {
    applyDesign(R"({"preset": "classic"})");
    // Counts builder runs: under classic both calls give nullopt without running their builder, so
    // the first run under modern returns 1.
    int calls = 0;
    EXPECT_EQ(onlyModern([&] { return ++calls; }), std::nullopt);
    EXPECT_EQ(onlyBasic([&] { return ++calls; }), std::nullopt);
    EXPECT_EQ(calls, 0);
    applyDesign(R"({"preset": "modern"})");
    EXPECT_EQ(onlyModern([&] { return ++calls; }), 1);
}

TEST_F(DesignServiceTest, UpperCasesUnlessCapsIsOff) {
    // Without a caps entry the text is upper-cased, Cyrillic included; with "off" it comes back as
    // it was.
    applyDesign(R"({"preset": "basic"})");
    EXPECT_EQ(toUpperCaseIfDefault(QStringLiteral("Заказ")), QStringLiteral("ЗАКАЗ"));
    applyDesign(R"({"caps": "off"})");
    EXPECT_EQ(toUpperCaseIfDefault(QStringLiteral("Заказ")), QStringLiteral("Заказ"));
}

} // namespace
} // namespace gs
